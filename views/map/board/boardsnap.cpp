/*
 * Turns a flick's scroll offset into a resting offset, taking the first lane from the left that
 * passes the direction's test.
 */
#include "views/map/board/boardsnap.h"

#include <QtGlobal>

int BoardSnap::snapX(const Flick &flick, const QVector<int> &laneXs, int laneWidth, int laneSpacing)
{
    if (flick.direction < 0 || flick.dragRunning)
        return flick.swipeX;
    const int half = flick.viewportWidth / 2;
    const int offset = (flick.viewportWidth - laneWidth) / 2 + laneSpacing;
    const int centre = flick.swipeX + half;
    for (int x : laneXs) {
        const int r = qMax(0, x - offset);
        // With a view of 1000, lanes 300 wide and spacing 10, offset is 360; swipeX 400 puts the
        // centre at 900, so a lane at 640 rests at 280.
        if (flick.direction == 0 && x + laneWidth > centre)
            return r < laneWidth / 2 ? 0 : r;
        if (flick.direction == 1 && x - laneSpacing < centre && centre < x + laneWidth)
            return r < laneWidth / 2 + laneSpacing ? 0 : r;
    }
    return flick.swipeX < laneWidth / 2 + laneSpacing ? 0 : flick.swipeX;
}
