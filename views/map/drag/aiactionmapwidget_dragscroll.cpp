/*
 * Scrolls the map by a step per call during a drag and, in Kanban, also the lane under the dragged
 * card. dragScrollTrigger picks the edge zone and lets dragScrollMove fill a NodeDrag with the
 * item's and the map's geometry; DragScrollStep turns that into the new scroll position, and the
 * same NodeDrag then drives the lane. dragScrollTreeTrigger is a separate path that starts from
 * the cursor instead of a node and moves the map vertically only. Nothing here repeats by itself,
 * so scrolling lasts only while the triggers keep being called.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"
#include "views/map/drag/dragscrollstep.h"

#include <QCursor>
#include <QQuickItem>
#include <QQuickWindow>

using namespace MapDocuments;

// Scrolling the task area one step at a time while a dragged node, card
// or list row lingers near an edge of the visible part.

namespace {
// The zones and the step are unscaled and get multiplied by pixelScaleFactor() where they are
// used: at a factor of 1.5 the zone of 42 becomes 63 and the step of 12 becomes 18.
const double kEdgeZone = 42;
const double kTinyScreenEdgeZone = 12;
const double kStep = 12;

// Cuts toward zero, so 12.9 gives 12; an invalid QVariant gives 0.
int whole(const QVariant &value)
{
    return int(value.toDouble());
}
}

void AIActionMapWidget::dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode, bool adjustX,
                                          bool adjustY, bool useRelativePositionInMap)
{
    // The item's own flag decides, so a trigger that comes outside a drag leaves the map where it
    // is.
    if (!node || !readOnItem(node, TaskNode::kInDragOperation).toBool())
        return;
    DragScrollStep::NodeDrag drag;
    const double zone = _runsOnTinyScreen ? kTinyScreenEdgeZone : kEdgeZone;
    // False means there was no scroll view and drag was not filled, so the lane code below must
    // not run on it.
    if (!dragScrollMove(node, x, y, adjustDragNode, adjustX, adjustY, useRelativePositionInMap, zone, drag))
        return;
    if (_mapStyle == ViewStyle::Kanban)
        dragScrollLaneUnderCard(node, drag);
}

bool AIActionMapWidget::dragScrollMove(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode, bool adjustX,
                                       bool adjustY, bool useRelativePositionInMap, double edgeZone,
                                       DragScrollStep::NodeDrag &drag)
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    if (!scrollView)
        return false;
    const double p = KDHelper::pixelScaleFactor();
    drag.x = x;
    drag.y = y;
    drag.width = int(node->width());
    drag.height = int(node->height());
    drag.mapX = whole(invokeOnItem(scrollView, MapScrollView::kMapX));
    drag.mapY = whole(invokeOnItem(scrollView, MapScrollView::kMapY));
    drag.mapWidth = whole(invokeOnItem(scrollView, MapScrollView::kMapWidth));
    drag.mapHeight = whole(invokeOnItem(scrollView, MapScrollView::kMapHeight));
    drag.viewWidth = int(scrollView->width());
    drag.viewHeight = int(scrollView->height());
    drag.relativeToMap = useRelativePositionInMap;
    drag.leftInset = leftMapInset();
    drag.edgeZone = int(edgeZone * p);
    drag.step = int(kStep * p);
    const QPoint target = DragScrollStep::forNode(drag);

    // The target holds both coordinates, but an axis is scrolled only if the caller asked for it.
    if (adjustX)
        invokeOnItem(scrollView, MapScrollView::kMapSetX, {target.x()});
    if (adjustY)
        invokeOnItem(scrollView, MapScrollView::kMapSetY, {target.y()});
    // With relative positions, a map at 100 that goes to 112 gives dx = -12, and the item is set
    // to x + 12. Otherwise the old position counts as 0 and the item is set to x + 112.
    if (adjustDragNode) {
        // The dragged item moves with the content, so it stays under the pointer.
        const int dx = (useRelativePositionInMap ? drag.mapX : 0) - target.x();
        const int dy = (useRelativePositionInMap ? drag.mapY : 0) - target.y();
        if (dx != 0)
            adjustDragNode->setX(x - dx);
        if (dy != 0)
            adjustDragNode->setY(y - dy);
    }
    return true;
}

// The lane under a dragged card scrolls its cards one step when the card
// nears the top or the bottom of the task area.
void AIActionMapWidget::dragScrollLaneUnderCard(QQuickItem *node, const DragScrollStep::NodeDrag &drag)
{
    const double p = KDHelper::pixelScaleFactor();
    const int dropX = drag.x + int(node->x());
    const int dropY = drag.y + int(node->y());
    const int top = topMapInset() + _topBarBottom();
    // The lane is looked up by the card's middle in map coordinates: map at 200, drop at 300, left
    // inset 50 and card width 100 give 200 + 300 - 50 + 50 = 500.
    const int centre = drag.mapX + dropX - leftMapInset() + drag.width / 2;
    QQuickItem *lane = kanbanSwimLaneAtPos(centre, dropY + top);
    if (!lane)
        return;
    const int step = int(kStep * p);
    const int contentY = whole(readOnItem(lane, KanbanSwimLaneFrame::kContentY));
    // The lane stops at its start: from 5, a step of 12 gives 0 and not -7.
    if (drag.y < int(top + 12 * p + 48 * p) + top && contentY > 0)
        setOnItem(lane, KanbanSwimLaneFrame::kContentY, qMax(0, contentY - step));
    const int contentHeight = whole(readOnItem(lane, KanbanSwimLaneFrame::kContentHeight));
    const int visible = whole(readOnItem(lane, KanbanSwimLaneFrame::kContentViewAreaHeight));
    if (drag.height + drag.y > top + drag.viewHeight && visible < contentHeight) {
        // Furthest scroll position, with the last card row at the bottom: 900 of content in a
        // visible 600 gives 300, so a step of 12 from 295 ends at 300.
        const int limit = contentHeight - visible;
        // Read again, because the branch for the top edge may just have moved the lane.
        const int now = whole(readOnItem(lane, KanbanSwimLaneFrame::kContentY));
        if (now < limit)
            setOnItem(lane, KanbanSwimLaneFrame::kContentY, qMin(limit, now + step));
    }
}

void AIActionMapWidget::dragScrollTreeTrigger()
{
    if (!_sceneRoot || !_sceneRoot->window())
        return;
    // A cursor source set in m_cursorPosition takes the place of the real mouse position.
    const QPoint cursor = m_cursorPosition ? m_cursorPosition() : QCursor::pos();
    const QPoint pos = _sceneRoot->window()->mapFromGlobal(cursor);
    const QRect root(int(_sceneRoot->x()), int(_sceneRoot->y()), int(_sceneRoot->width()), int(_sceneRoot->height()));
    if (!root.contains(pos))
        return;
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    if (!scrollView)
        return;
    const int zone = int(kEdgeZone * KDHelper::pixelScaleFactor());
    // Taking off the top inset turns the window position into one measured from where the scroll
    // view's visible part starts.
    const int target = DragScrollStep::forListCursor(pos.y() - whole(readOnItem(scrollView, MapScrollView::kTopInset)),
                                                     int(scrollView->height()), zone,
                                                     whole(invokeOnItem(scrollView, MapScrollView::kMapY)),
                                                     whole(invokeOnItem(scrollView, MapScrollView::kMapHeight)));
    // A negative target stands for no scrolling, so the signal below is sent only after a scroll
    // was requested.
    if (target < 0)
        return;
    invokeOnItem(scrollView, MapScrollView::kMapSetY, {target});
    emit scrollDragViewUpdated();
}
