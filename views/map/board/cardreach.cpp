#include "views/map/board/cardreach.h"

namespace {
// [start, start + length] meets the view's span widened by one span on
// either side.
bool meets(double start, double length, double viewStart, double viewLength)
{
    return start <= viewStart + 2 * viewLength && start + length >= viewStart - viewLength;
}
}

bool CardReach::laneIsNear(const View &view, const Lane &lane)
{
    return meets(lane.x, lane.width, view.x, view.width);
}

bool CardReach::cardIsNear(const View &view, const Lane &lane, double cardY, double cardHeight)
{
    return laneIsNear(view, lane) && meets(lane.top + cardY - lane.contentY, cardHeight, view.y, view.height);
}
