#pragma once

#include <QVector>

// The lanes of the kanban board around a dragged lane: the others close
// up slot by slot, leaving the slot under the pointer free. The backlog
// (first) and the add-list lane (last) never move.
class LaneDragSlots
{
public:
    struct Drag
    {
        // The backlog's left edge.
        int firstX = 0;
        // Lanes on the board, backlog and add-list lane included.
        int count = 0;
        // The dragged lane's index; -1 when it is not on the board.
        int dragged = -1;
        // The pointer's x on the board.
        int dropX = 0;
        bool inDrag = false;
        int pitch = 0;
    };

    static LaneDragSlots arrange(const Drag &drag);

    // The new left edge of each lane, -1 for lanes left where they are.
    QVector<int> xs;
    // The lane indexes in the new order, backlog first, the dragged lane's
    // index (-1 when it is not on the board) in the free slot; without a free slot (dropped over the add-list lane
    // or beyond) the dragged lane is left out. The add-list lane is not
    // included.
    QVector<int> order;
};
