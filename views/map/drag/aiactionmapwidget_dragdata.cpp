#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "views/map/drag/dragformats.h"

// The drag data of several selected tasks, built when a node of the
// selection starts a drag and kept until the selection changes; and the
// indent at which a drop below a list row lands.

namespace {
const int kCopy = Qt::CopyAction;
const int kCopyAndMove = Qt::CopyAction | Qt::MoveAction;
const int kMove = Qt::MoveAction;
}

void AIActionMapWidget::prepareMultiSelectionDrag()
{
    // A read-only list lends its tasks out as copies only.
    _multiSelectionDragSupportedActions = _readOnly ? kCopy : kCopyAndMove;
    _multiSelectionDragPreferredAction = _readOnly ? kCopy : kMove;
    const DragFormats::KeyedData drag = DragFormats::multiSelection(
        int(_model ? _model->currentLoadflag() : ListKind::Project), getUIDListForSelection());
    _multiSelectionDragKeys = drag.keys;
    _multiSelectionDragData = drag.data;
}

QStringList AIActionMapWidget::multiSelectionDragKeys()
{
    if (_multiSelectionDragKeys.isEmpty())
        prepareMultiSelectionDrag();
    return _multiSelectionDragKeys;
}

QVariantMap AIActionMapWidget::multiSelectionDragData()
{
    if (_multiSelectionDragData.isEmpty())
        prepareMultiSelectionDrag();
    return _multiSelectionDragData;
}

int AIActionMapWidget::multiSelectionDragSupportedActions()
{
    if (_multiSelectionDragData.isEmpty())
        prepareMultiSelectionDrag();
    return _multiSelectionDragSupportedActions;
}

int AIActionMapWidget::multiSelectionDragPreferredAction()
{
    if (_multiSelectionDragData.isEmpty())
        prepareMultiSelectionDrag();
    return _multiSelectionDragPreferredAction;
}

void AIActionMapWidget::clearMultiSelectionDrag()
{
    _multiSelectionDragKeys.clear();
    _multiSelectionDragData.clear();
}

int AIActionMapWidget::treeItemSpacingX() const
{
    return int(_listIndent / KDHelper::pixelScaleFactor());
}
