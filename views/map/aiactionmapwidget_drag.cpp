/*
 * Keeps the state of one running drag and mirrors it into properties of the QML items. The init
 * methods start from a clean marker, the update methods hit-test the pointer and move the marker,
 * and the remove methods clear it again. They share _dropTargetNode, the node whose marker
 * switchDropMarkerOff turns off, so the old marker has to go before that pointer changes.
 * updateDragNode stands apart: it works out indentation levels from the neighbouring rows and
 * touches none of the marker state.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "views/map/dropsegment.h"
#include "views/map/touchindentlevels.h"

#include <QQuickItem>

// The drag over the task area: which node is dragged, where the pointer
// is, which node shows the drop marker and in which part of its row, the
// container's drag and drop modes, and the indentation levels of a row
// dragged by touch.

namespace {
// Truncates towards zero, so 47.9 becomes 47; an invalid value, such as that of an unknown
// property, becomes 0.
int whole(const QVariant &value)
{
    return int(value.toDouble());
}

// The drag item carries its node in the property myItemView. Null comes back without a drag item
// or when the property holds no QQuickItem; callers pass the result on as the node to ignore in a
// lookup.
QQuickItem *nodeOfDragItem(const QQuickItem *dragNode)
{
    return dragNode ? qobject_cast<QQuickItem *>(dragNode->property("myItemView").value<QObject *>()) : nullptr;
}
}

QQuickItem *AIActionMapWidget::dragNode() const
{
    return _dragNode;
}

QQuickItem *AIActionMapWidget::mapDragSource() const
{
    return _mapDragSource;
}

QQuickItem *AIActionMapWidget::dropTargetNode() const
{
    return _dropTargetNode;
}

void AIActionMapWidget::setReadOnly(bool readOnly)
{
    _readOnly = readOnly;
    // The flag stops the update methods here, while the container has a drop mode of its own that
    // must change with it.
    invokeOnItem(QStringLiteral("mapContainer"), readOnly ? "disableDropMode" : "enableDropMode");
    setOnItem(QStringLiteral("mapExtTopBar"), "projectIsReadOnly", readOnly);
}

void AIActionMapWidget::initMapDragSource(QQuickItem *dragNode)
{
    _mapDragSource = dragNode;
    _dropTargetNode = nullptr;
}

void AIActionMapWidget::startQMLDrag()
{
}

void AIActionMapWidget::setInDragModeForContainer(bool inDragOperation)
{
    setOnItem(_sceneRoot, "inDragOperation", inDragOperation);
}

void AIActionMapWidget::switchDropMarkerOff()
{
    if (_dropTargetNode)
        setOnItem(_dropTargetNode, "showDragOverMarker", false);
}

void AIActionMapWidget::initDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    // Must run while _dropTargetNode still names the node marked by an earlier drag.
    switchDropMarkerOff();
    _dragStartX = _dragCurrentX = x;
    _dragStartY = _dragCurrentY = y;
    _dragNode = dragNode;
}

void AIActionMapWidget::initDropTargetMarker(int x, int y)
{
    initDropTargetMarker(x, y, nullptr);
}

void AIActionMapWidget::updateDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    // Outside the tree style the call changes nothing, so the last position and target stay as
    // they were.
    if (_readOnly || _mapStyle != KD_MapStyle_Tree)
        return;
    QQuickItem *target = nodeAtPos(QPoint(x, y), false, nodeOfDragItem(dragNode));
    // The header of the recently completed tasks gets no marker, yet it still becomes the target
    // below, which takes the marker off the node before it.
    if (target && target->property("itemUID").toString() != SpecialLists::InternalRecentlyCompleted) {
        const int segment = getDropSegmentForNode(target, x, y);
        const bool edge
            = segment == ActionModel::DroppedOnNodeSegmentAbove || segment == ActionModel::DroppedOnNodeSegmentBelow;
        // Only the strips above and below are passed on as a segment; any other drop position is
        // sent as 0. The segment is set first, so the marker never appears with that of an earlier
        // visit.
        setOnItem(target, "showDragOverMarkerInSegment", edge ? segment : 0);
        setOnItem(target, "showDragOverMarker", true);
    }
    // _dropTargetNode is still the previous target here. While the pointer stays on one node the
    // marker is left on.
    if (_dropTargetNode != target)
        switchDropMarkerOff();
    _dropTargetNode = target;
    _dragCurrentX = x;
    _dragCurrentY = y;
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
    _dragCurrentX = x;
    _dragCurrentY = y;
    _mapDragSource = dragNode;
    _dropTargetNode = nodeAtPos(QPoint(x, y), false, dragNode);
    if (_dropTargetNode)
        setOnItem(_dropTargetNode, "showDragOverMarker", true);
}

void AIActionMapWidget::removeDropTargetMarker()
{
    // Needs the target that the next line forgets.
    switchDropMarkerOff();
    _dropTargetNode = nullptr;
    _dragCurrentX = 0;
    _dragCurrentY = 0;
    _dragNode = nullptr;
}

void AIActionMapWidget::removeMapDropTargetMarker()
{
    removeDropTargetMarker();
}

int AIActionMapWidget::getDropSegmentForNode(QQuickItem *dropTargetNode, int x, int y) const
{
    Q_UNUSED(x)
    if (!dropTargetNode)
        return DropSegment::None;
    // Only the vertical position within the row counts; manual sorting is passed along because it
    // has a say in the segment.
    return DropSegment::forRow(whole(readOnItem(dropTargetNode, "y")), whole(readOnItem(dropTargetNode, "height")), y,
                               KDHelper::isManuallySorted(_model));
}

void AIActionMapWidget::updateDragNode(int x, int y, QQuickItem *dragNode)
{
    if (!dragNode)
        return;
    TouchIndentLevels::Neighbours around;
    // Without a model, in an internal list or in a context list no neighbour is looked up, and the
    // levels come from the defaults.
    around.indentAllowed = _model && !SpecialLists::isInternal(_model->currentProjectUID())
        && _model->currentLoadflag() != ActionModel::LoadByContextUID;
    QQuickItem *ignored = nodeOfDragItem(dragNode);
    QQuickItem *above = around.indentAllowed ? nodeAbovePos(QPoint(x, y), false, ignored) : nullptr;
    if (above) {
        around.hasAbove = true;
        around.aboveLevel = whole(readOnItem(above, "_itemLevel"));
        around.aboveHasChildren = readOnItem(above, "itemHasChildren").toBool();
        // True when the dragged row is the single child of the row above: the children reported
        // there are then just the row being moved. The model is not null here, since a row above
        // is only looked up with one.
        around.onlyChildOfAbove
            = readOnItem(dragNode, "mySuperUID").toString() == readOnItem(above, "itemUID").toString()
            && _model->rowCount(modelIndexOf(above)) == 1;
        if (QQuickItem *below = nodeBelowPos(QPoint(x, y), false, ignored)) {
            around.hasBelow = true;
            around.belowLevel = whole(readOnItem(below, "_itemLevel"));
        }
    }
    const TouchIndentLevels levels = TouchIndentLevels::forNeighbours(around);
    setOnItem(dragNode, "_mobileDragInsetLevelMin", levels.min);
    setOnItem(dragNode, "_mobileDragInsetLevelMax", levels.max);
    // The deepest permitted level is the default; the current one follows from how far the finger
    // has moved sideways, measured against _listIndent.
    setOnItem(dragNode, "_mobileDragInsetLevelDefault", levels.max);
    setOnItem(dragNode, "_mobileDragInsetLevelCurrent",
              levels.levelForGesture(whole(readOnItem(dragNode, "_mobileDragInsetStartX")),
                                     whole(readOnItem(dragNode, "_mobileDragInsetCurrentX")), _listIndent));
}
