/*
 * Works out the next scroll offset from plain numbers: forNode() runs stepAlong() once per axis
 * with a fixed step, forListCursor() moves vertically by the cursor's depth in the edge zone.
 */
#include "views/map/drag/dragscrollstep.h"

#include <algorithm>

int DragScrollStep::stepAlong(int pos, int size, int offset, int reference, int nearEdge, int viewSize,
                              int contentSize, const NodeDrag &drag)
{
    int target = offset;
    if (pos < nearEdge)
        target -= drag.step;
    else if (pos + size > viewSize - drag.edgeZone + reference)
        target += drag.step;
    // A map smaller than the view has no room to scroll: 0.
    return std::max(std::min(target, contentSize - viewSize), 0);
}

QPoint DragScrollStep::forNode(const NodeDrag &drag)
{
    // Relative positions count from the map's start, so the visible part begins at the offset;
    // view positions begin at 0.
    const int refX = drag.relativeToMap ? drag.mapX : 0;
    const int refY = drag.relativeToMap ? drag.mapY : 0;
    const int left = refX + drag.edgeZone + (drag.relativeToMap ? 0 : drag.leftInset);
    const int top = drag.edgeZone + refY;
    return {stepAlong(drag.x, drag.width, drag.mapX, refX, left, drag.viewWidth, drag.mapWidth, drag),
            stepAlong(drag.y, drag.height, drag.mapY, refY, top, drag.viewHeight, drag.mapHeight, drag)};
}

int DragScrollStep::forListCursor(int cursorY, int viewHeight, int edgeZone, int mapY, int mapHeight)
{
    // With viewHeight 600 and edgeZone 40, cursorY 585 gives down 25; exactly 0 or 600 gives no
    // step.
    const int up = cursorY > 0 && cursorY < edgeZone ? edgeZone - cursorY : 0;
    const int down = cursorY > viewHeight - edgeZone && cursorY < viewHeight ? cursorY - (viewHeight - edgeZone) : 0;
    int target = mapY;
    if (up > 0)
        target = std::max(mapY - up, 0);
    else if (down > 0)
        target = std::max(std::min(mapY + down, mapHeight - viewHeight), mapY);
    // A list already at or past its end keeps mapY through the outer max, hence -1.
    return target == mapY ? -1 : target;
}
