#pragma once

// The indentation levels a list row dragged with a sideways touch gesture
// may take: from the rows around the drop point, and the level the gesture
// has reached between them.
class TouchIndentLevels
{
public:
    // What the controller found around the drop point.
    struct Neighbours
    {
        // Project lists only: perspectives and context lists keep rows flat.
        bool indentAllowed = false;
        bool hasAbove = false;
        int aboveLevel = 0;
        bool aboveHasChildren = false;
        // The dragged row is the row above's one and only child.
        bool onlyChildOfAbove = false;
        bool hasBelow = false;
        int belowLevel = 0;
    };

    static TouchIndentLevels forNeighbours(const Neighbours &neighbours);

    // One level less per two indents the gesture moved right of its start,
    // kept within min and max. No indent gives max.
    int levelForGesture(int startX, int currentX, int listIndent) const;

    int min = 1;
    int max = 1;
};
