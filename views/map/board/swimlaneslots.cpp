/*
 * Computes lane positions and permitted moves from slot indexes alone.
 */
#include "views/map/board/swimlaneslots.h"

int SwimLaneSlots::laneX(int index, const Measures &m)
{
    // Width 300 and spacing 10 make a pitch of 310, so slot 2 starts at 630.
    return m.laneSpacing + index * pitch(m);
}

int SwimLaneSlots::laneItemWidth(const Measures &m)
{
    return m.laneWidth - 2 * m.laneSpacing;
}

int SwimLaneSlots::boardWidth(int count, const Measures &m)
{
    return m.laneSpacing + count * pitch(m);
}

SwimLaneSlots::Navigation SwimLaneSlots::navigation(int index, int count)
{
    Navigation nav;
    // Of five lanes, lane 1 moves only right and lane 3 only left.
    nav.left = index != 0 && index != 1 && index != count - 1;
    nav.right = index != 0 && index != count - 2 && index != count - 1;
    return nav;
}
