#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"

// The drag data of several selected tasks, built when a node of the
// selection starts a drag and kept until the selection changes; and the
// indent at which a drop below a list row lands.

void AIActionMapWidget::prepareMultiSelectionDrag()
{
    m_selectionDrag.make(_readOnly, int(_model ? _model->currentLoadflag() : ListKind::Project),
                         getUIDListForSelection());
}

QStringList AIActionMapWidget::multiSelectionDragKeys()
{
    if (!m_selectionDrag.hasKeys())
        prepareMultiSelectionDrag();
    return m_selectionDrag.keys();
}

QVariantMap AIActionMapWidget::multiSelectionDragData()
{
    if (!m_selectionDrag.hasData())
        prepareMultiSelectionDrag();
    return m_selectionDrag.data();
}

int AIActionMapWidget::multiSelectionDragSupportedActions()
{
    if (!m_selectionDrag.hasData())
        prepareMultiSelectionDrag();
    return m_selectionDrag.supportedActions();
}

int AIActionMapWidget::multiSelectionDragPreferredAction()
{
    if (!m_selectionDrag.hasData())
        prepareMultiSelectionDrag();
    return m_selectionDrag.preferredAction();
}

void AIActionMapWidget::clearMultiSelectionDrag()
{
    m_selectionDrag.clear();
}

int AIActionMapWidget::treeItemSpacingX() const
{
    return int(_listIndent / KDHelper::pixelScaleFactor());
}
