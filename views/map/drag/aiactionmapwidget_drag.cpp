/*
 * Follows a drag across the map by keeping its state in m_dragOver and mirroring it into
 * properties of the QML nodes. The update methods look up the node under the pointer, light its
 * marker and record it as the target. Switching a marker off goes through that recorded target, so
 * it has to happen before the target is replaced or the drag is ended. Read-only mode stops both
 * update paths. Touch dragging takes a separate path, which works out a range of indent levels
 * from the rows around the pointer and writes it to the dragged item.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"
#include "views/map/drag/dropsegment.h"
#include "views/map/drag/touchindentlevels.h"

#include <QQuickItem>

using namespace MapDocuments;

// The drag over the task area: which node is dragged, where the pointer
// is, which node shows the drop marker and in which part of its row, the
// container's drag and drop modes, and the indentation levels of a row
// dragged by touch.

namespace {
// Goes through double and drops the fraction, so 47.9 becomes 47; a value that can't be converted
// gives 0.
int whole(const QVariant &value)
{
    return int(value.toDouble());
}

// Yields null for a null drag item, and also when the property is unset or holds something other
// than a QQuickItem.
QQuickItem *nodeOfDragItem(const QQuickItem *dragNode)
{
    return dragNode ? qobject_cast<QQuickItem *>(dragNode->property(DragItem::kMyItemView).value<QObject *>())
                    : nullptr;
}
}

QQuickItem *AIActionMapWidget::dragNode() const
{
    return m_dragOver.dragged();
}

QQuickItem *AIActionMapWidget::mapDragSource() const
{
    return m_dragOver.source();
}

QQuickItem *AIActionMapWidget::dropTargetNode() const
{
    return m_dragOver.target();
}

void AIActionMapWidget::setReadOnly(bool readOnly)
{
    _readOnly = readOnly;
    invokeOnItem(MapContainer::kObject, readOnly ? MapContainer::kDisableDropMode : MapContainer::kEnableDropMode);
    setOnItem(BarStack::kTopBar, MapExtTopBar::kProjectIsReadOnly, readOnly);
}

void AIActionMapWidget::initMapDragSource(QQuickItem *dragNode)
{
    m_dragOver.setSource(dragNode);
    m_dragOver.setTarget(nullptr);
}

void AIActionMapWidget::startQMLDrag()
{
}

void AIActionMapWidget::setInDragModeForContainer(bool inDragOperation)
{
    setOnItem(_sceneRoot, MapExtContainer::kInDragOperation, inDragOperation);
}

void AIActionMapWidget::switchDropMarkerOff()
{
    if (QQuickItem *target = m_dragOver.target())
        setOnItem(target, TaskNode::kShowDragOverMarker, false);
}

void AIActionMapWidget::initDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    switchDropMarkerOff();
    m_dragOver.begin(QPoint(x, y), dragNode);
}

void AIActionMapWidget::initDropTargetMarker(int x, int y)
{
    initDropTargetMarker(x, y, nullptr);
}

void AIActionMapWidget::updateDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    if (_readOnly || _mapStyle != ViewStyle::Tree)
        return;
    // The drag item is not itself a map node, so the node it stands for is passed to the lookup.
    QQuickItem *target = nodeAtPos(QPoint(x, y), false, nodeOfDragItem(dragNode));
    if (target && target->property(TaskItem::kItemUID).toString() != SpecialLists::InternalRecentlyCompleted) {
        const int segment = getDropSegmentForNode(target, x, y);
        const bool edge
            = segment == ActionModel::DroppedOnNodeSegmentAbove || segment == ActionModel::DroppedOnNodeSegmentBelow;
        // The segment is written before the marker is turned on, so the marker doesn't appear with
        // the segment of an earlier hover. Only the above and below edges are passed on; any other
        // result is written as 0.
        setOnItem(target, TaskNode::kShowDragOverMarkerInSegment, edge ? segment : 0);
        setOnItem(target, TaskNode::kShowDragOverMarker, true);
    }
    // Must run before setTarget, while m_dragOver still holds the previous node. When the pointer
    // stays on the same node the marker is left on.
    if (m_dragOver.target() != target)
        switchDropMarkerOff();
    m_dragOver.setTarget(target);
    m_dragOver.moveTo(QPoint(x, y));
}

void AIActionMapWidget::updateDropTargetMarker(int x, int y)
{
    updateDropTargetMarker(x, y, nullptr);
}

void AIActionMapWidget::updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    if (_readOnly)
        return;
    switchDropMarkerOff();
    m_dragOver.moveTo(QPoint(x, y));
    m_dragOver.setSource(dragNode);
    m_dragOver.setTarget(nodeAtPos(QPoint(x, y), false, dragNode));
    if (QQuickItem *target = m_dragOver.target())
        setOnItem(target, TaskNode::kShowDragOverMarker, true);
}

void AIActionMapWidget::removeDropTargetMarker()
{
    switchDropMarkerOff();
    m_dragOver.end();
}

void AIActionMapWidget::removeMapDropTargetMarker()
{
    removeDropTargetMarker();
}

// Only the vertical position counts. A null node gives DropSegment::None, and whether the model is
// manually sorted also affects the result.
int AIActionMapWidget::getDropSegmentForNode(QQuickItem *dropTargetNode, int x, int y) const
{
    Q_UNUSED(x)
    if (!dropTargetNode)
        return DropSegment::None;
    return DropSegment::forRow(whole(readOnItem(dropTargetNode, TaskNode::kY)),
                               whole(readOnItem(dropTargetNode, TaskNode::kHeight)), y,
                               KDHelper::isManuallySorted(_model));
}

void AIActionMapWidget::updateDragNode(int x, int y, QQuickItem *dragNode)
{
    if (!dragNode)
        return;
    TouchIndentLevels::Neighbours around;
    // Without a model this is false, and the neighbour lookups below are skipped.
    around.indentAllowed = _model && !SpecialLists::isInternal(_model->currentProjectUID())
        && _model->currentLoadflag() != ListKind::Context;
    QQuickItem *ignored = nodeOfDragItem(dragNode);
    QQuickItem *above = around.indentAllowed ? nodeAbovePos(QPoint(x, y), false, ignored) : nullptr;
    if (above) {
        around.hasAbove = true;
        around.aboveLevel = whole(readOnItem(above, TaskNode::kItemLevel));
        around.aboveHasChildren = readOnItem(above, TaskItem::kItemHasChildren).toBool();
        // True when the dragged row is the single child of the row above: same parent UID and a
        // row count of 1, whereas with 2 children it is false. _model can be used here because a
        // row above is only looked up when a model exists.
        around.onlyChildOfAbove
            = readOnItem(dragNode, DragItem::kMySuperUID).toString() == readOnItem(above, TaskItem::kItemUID).toString()
            && _model->rowCount(modelIndexOf(above)) == 1;
        if (QQuickItem *below = nodeBelowPos(QPoint(x, y), false, ignored)) {
            around.hasBelow = true;
            around.belowLevel = whole(readOnItem(below, TaskNode::kItemLevel));
        }
    }
    const TouchIndentLevels levels = TouchIndentLevels::forNeighbours(around);
    // Written even when no neighbour was found, so the item doesn't keep the limits of its
    // previous position.
    setOnItem(dragNode, DragItem::kMobileDragInsetLevelMin, levels.min);
    setOnItem(dragNode, DragItem::kMobileDragInsetLevelMax, levels.max);
    setOnItem(dragNode, DragItem::kMobileDragInsetLevelDefault, levels.max);
    // The current level comes from the start and current x stored on the drag item, with
    // _listIndent passed along; the x argument only serves to find the neighbours.
    setOnItem(dragNode, DragItem::kMobileDragInsetLevelCurrent,
              levels.levelForGesture(whole(readOnItem(dragNode, DragItem::kMobileDragInsetStartX)),
                                     whole(readOnItem(dragNode, DragItem::kMobileDragInsetCurrentX)), _listIndent));
}
