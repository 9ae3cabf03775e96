#include "views/map/drag/touchindentlevels.h"

#include <algorithm>
#include <cmath>

TouchIndentLevels TouchIndentLevels::forNeighbours(const Neighbours &neighbours)
{
    TouchIndentLevels levels;
    if (!neighbours.indentAllowed || !neighbours.hasAbove)
        return levels;
    levels.min = neighbours.aboveLevel;
    levels.max = levels.min + 1;
    // A row above with other children than the dragged one keeps its
    // children below it: the row can only go in as one of them.
    if (neighbours.aboveHasChildren && !neighbours.onlyChildOfAbove) {
        levels.min = levels.max;
        return levels;
    }
    if (neighbours.hasBelow)
        levels.min = neighbours.belowLevel;
    return levels;
}

int TouchIndentLevels::levelForGesture(int startX, int currentX, int listIndent) const
{
    int current = max;
    if (listIndent > 0) {
        const float deviation = float(startX - currentX);
        current = max - int(std::trunc(deviation / (2.0f * float(listIndent))));
    }
    // Below a deeper row min may exceed max; min wins then.
    return std::max(min, std::min(max, current));
}
