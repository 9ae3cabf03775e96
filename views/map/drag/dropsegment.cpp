/*
 * Turns a point into a band of a row, and that band into a manual order position, using integers
 * only.
 */
#include "views/map/drag/dropsegment.h"

#include "data/tasks/actionmodel.h"

int DropSegment::forRow(int top, int height, int y, bool manualOrder)
{
    if (y < top)
        return None;
    if (!manualOrder)
        return y < top + height / 2 ? ActionModel::DroppedOnNodeSegmentOnTop : ActionModel::DroppedOnNodeSegmentBelow;
    // Top 100 and height 42 give a quarter of 10: above ends at 109, on top at 129, and the
    // division's remainder falls to the lower band.
    const int quarter = height / 4;
    if (y < top + quarter)
        return ActionModel::DroppedOnNodeSegmentAbove;
    if (y < top + 3 * quarter)
        return ActionModel::DroppedOnNodeSegmentOnTop;
    return ActionModel::DroppedOnNodeSegmentBelow;
}

int DropSegment::manualOrderPosition(int segment, bool hasReference)
{
    switch (segment) {
    case ActionModel::DroppedOnNodeSegmentAbove:
        return hasReference ? 0 : 2;
    case ActionModel::DroppedOnNodeSegmentOnTop:
        return hasReference ? 1 : 2;
    case ActionModel::DroppedOnNodeSegmentBelow:
        return 2;
    default:
        return 3;
    }
}
