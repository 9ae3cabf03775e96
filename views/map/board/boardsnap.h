#pragma once

#include <QVector>

// Where the kanban board comes to rest after a horizontal flick: a lane
// in the middle of the viewport, or the board's start near the left edge.
class BoardSnap
{
public:
    struct Flick
    {
        int swipeX = 0;
        // Negative: no snap; 0 and 1 the two ways of finding the lane.
        int direction = 0;
        int viewportWidth = 0;
        // A card or lane drag is running: the board stays put.
        bool dragRunning = false;
    };

    // laneXs: the lanes' left edges in board order.
    static int snapX(const Flick &flick, const QVector<int> &laneXs, int laneWidth, int laneSpacing);
};
