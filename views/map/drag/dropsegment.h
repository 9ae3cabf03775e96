#pragma once

// Where on a row a drop lands, and where a dropped task then goes in the
// list's manual order. Segments are those of ActionModel (on top 0, above
// 1, below 2); a point above the row has none (-1).
class DropSegment
{
public:
    enum { None = -1 };

    // Manually sorted lists have three bands (a quarter above, half on
    // top, the rest below); other lists two halves, on top and below.
    // Everything from the lower band down counts as below, also past the
    // row's end.
    static int forRow(int top, int height, int y, bool manualOrder);

    // The manual order position of a task dropped on a row's segment (0
    // before the reference, 1 after it, 2 its first child, 3 last at the
    // top level). Without a reference row the task goes first (2) or,
    // dropped on no row, last (3) at the top level.
    static int manualOrderPosition(int segment, bool hasReference);
};
