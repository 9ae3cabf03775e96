/*
 * Reads the scroll view's position and size, lets DragScrollStep compute the next position and
 * writes it back, at most one step per call. dragScrollTrigger serves a dragged node, can scroll
 * on both axes and can shift the dragged item along. dragScrollTreeTrigger has no node to go by,
 * so it takes the cursor and scrolls vertically only. Neither repeats by itself: scrolling goes on
 * only as long as the caller keeps calling.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/values/kdhelper.h"
#include "views/map/dragscrollstep.h"

#include <QCursor>
#include <QQuickItem>
#include <QQuickWindow>

// Scrolling the task area one step at a time while a dragged node, card
// or list row lingers near an edge of the visible part.

namespace {
const QString kScrollView = QStringLiteral("mapScrollView");
// Lengths before scaling. With a pixel scale factor of 1.5 the zone becomes 63 and the step 18.
const double kEdgeZone = 42;
const double kTinyScreenEdgeZone = 12;
const double kStep = 12;

int whole(const QVariant &value)
{
    return int(value.toDouble());
}
}

void AIActionMapWidget::dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode, bool adjustX,
                                          bool adjustY, bool useRelativePositionInMap)
{
    // The node's own property decides, so a call that arrives once it is false scrolls nothing.
    if (!node || !readOnItem(node, "inDragOperation").toBool())
        return;
    QQuickItem *scrollView = itemWithName(kScrollView);
    if (!scrollView)
        return;
    const double p = KDHelper::pixelScaleFactor();
    DragScrollStep::NodeDrag drag;
    drag.x = x;
    drag.y = y;
    drag.width = int(node->width());
    drag.height = int(node->height());
    // The position is read before mapSetX and mapSetY run; the shift of the dragged item below
    // depends on these old values.
    drag.mapX = whole(invokeOnItem(scrollView, "mapX"));
    drag.mapY = whole(invokeOnItem(scrollView, "mapY"));
    drag.mapWidth = whole(invokeOnItem(scrollView, "mapWidth"));
    drag.mapHeight = whole(invokeOnItem(scrollView, "mapHeight"));
    drag.viewWidth = int(scrollView->width());
    drag.viewHeight = int(scrollView->height());
    drag.relativeToMap = useRelativePositionInMap;
    drag.leftInset = leftMapInset();
    drag.edgeZone = int((_runsOnTinyScreen ? kTinyScreenEdgeZone : kEdgeZone) * p);
    drag.step = int(kStep * p);
    const QPoint target = DragScrollStep::forNode(drag);

    if (adjustX)
        invokeOnItem(scrollView, "mapSetX", {target.x()});
    if (adjustY)
        invokeOnItem(scrollView, "mapSetY", {target.y()});
    if (adjustDragNode) {
        // The dragged item moves with the content, so it stays under the pointer.
        const int dx = (useRelativePositionInMap ? drag.mapX : 0) - target.x();
        // With mapY at 100 and a target of 112, dy is -12 and the item is placed at y + 12. A
        // difference of 0 leaves the item where it is.
        const int dy = (useRelativePositionInMap ? drag.mapY : 0) - target.y();
        if (dx != 0)
            adjustDragNode->setX(x - dx);
        if (dy != 0)
            adjustDragNode->setY(y - dy);
    }
    // Not built yet: in the kanban style the swim lane under the card
    // scrolls as well; it needs the board's lane lookup.
}

void AIActionMapWidget::dragScrollTreeTrigger()
{
    if (!_sceneRoot || !_sceneRoot->window())
        return;
    // A cursor source that has been set takes precedence over the system cursor; either gives
    // global coordinates, which the window then maps to its own.
    const QPoint cursor = m_cursorPosition ? m_cursorPosition() : QCursor::pos();
    const QPoint pos = _sceneRoot->window()->mapFromGlobal(cursor);
    const QRect root(int(_sceneRoot->x()), int(_sceneRoot->y()), int(_sceneRoot->width()), int(_sceneRoot->height()));
    if (!root.contains(pos))
        return;
    QQuickItem *scrollView = itemWithName(kScrollView);
    if (!scrollView)
        return;
    const int zone = int(kEdgeZone * KDHelper::pixelScaleFactor());
    // Subtracting the top inset makes the position count from below the bars: a cursor at 150 with
    // an inset of 50 is passed as 100.
    const int target = DragScrollStep::forListCursor(pos.y() - whole(readOnItem(scrollView, "topInset")),
                                                     int(scrollView->height()), zone,
                                                     whole(invokeOnItem(scrollView, "mapY")),
                                                     whole(invokeOnItem(scrollView, "mapHeight")));
    // A negative target means there is nothing to scroll, and no signal is sent; 0 is a real
    // position, the top of the list.
    if (target < 0)
        return;
    invokeOnItem(scrollView, "mapSetY", {target});
    emit scrollDragViewUpdated();
}
