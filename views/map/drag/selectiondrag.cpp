/*
 * Caches the keys and values DragFormats builds for a selection, with the actions its list
 * permits.
 */
#include "views/map/drag/selectiondrag.h"

#include "views/map/drag/dragformats.h"

#include <QtCore/qnamespace.h>

void SelectionDrag::make(bool readOnly, int sourceType, const QStringList &uids)
{
    // Qt's copy is 1 and move is 2, so a writable list gives 3.
    m_supportedActions = readOnly ? int(Qt::CopyAction) : int(Qt::CopyAction | Qt::MoveAction);
    m_preferredAction = readOnly ? int(Qt::CopyAction) : int(Qt::MoveAction);
    const DragFormats::KeyedData drag = DragFormats::multiSelection(sourceType, uids);
    m_keys = drag.keys;
    m_data = drag.data;
}

void SelectionDrag::clear()
{
    m_keys.clear();
    m_data.clear();
}
