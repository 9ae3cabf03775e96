/*
 * Hands out slots from left to right, skipping one pitch where the dragged lane would drop.
 */
#include "views/map/board/lanedragslots.h"

LaneDragSlots LaneDragSlots::arrange(const Drag &drag)
{
    LaneDragSlots result;
    result.xs = QVector<int>(drag.count, -1);
    if (drag.count < 2)
        return result;
    result.order << 0;
    int f = drag.firstX + drag.pitch;
    bool placed = false;
    auto placeDragged = [&] {
        placed = true;
        f += drag.pitch;
        result.order << drag.dragged;
    };
    if (drag.inDrag && drag.dropX <= f)
        placeDragged();
    for (int i = 1; i <= drag.count - 2; ++i) {
        // With firstX 0, pitch 100, five lanes, lane 1 dragged and dropX 250, lane 2 moves to 100,
        // lane 3 to 300, and order is 0, 2, 1, 3.
        if (drag.inDrag && !placed && f < drag.dropX && drag.dropX <= f + drag.pitch)
            placeDragged();
        if (drag.inDrag && i == drag.dragged)
            continue;
        result.xs[i] = f;
        result.order << i;
        f += drag.pitch;
    }
    return result;
}
