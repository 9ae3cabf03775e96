#pragma once

// Where the lanes of the kanban board stand: one slot per lane, backlog
// first and the add-list lane last, and which lanes may move one slot.
class SwimLaneSlots
{
public:
    // The lane measures of the interface scale.
    struct Measures
    {
        int laneWidth = 0;
        int laneSpacing = 0;
    };

    // The left edge of the lane in slot index (0-based).
    static int laneX(int index, const Measures &m);
    // A lane's own width: the slot less a margin on either side.
    static int laneItemWidth(const Measures &m);
    // The board's width with count lanes.
    static int boardWidth(int count, const Measures &m);
    // The distance from one slot to the next.
    static int pitch(const Measures &m) { return m.laneWidth + m.laneSpacing; }

    struct Navigation
    {
        bool left = false;
        bool right = false;
    };
    // The moves open to the lane at index of count lanes: none for the
    // backlog and the add-list lane, no left move for the first project
    // lane and no right move for the last.
    static Navigation navigation(int index, int count);
};
