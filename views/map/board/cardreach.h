#pragma once

// Whether a kanban card lies in the part of the board on screen or within
// one screen of it on any side: the cards the board gives their pictures.
class CardReach
{
public:
    // The task area's scroll offsets and size, in board coordinates.
    struct View
    {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };
    // A lane's place on the board: its left edge and width, the top of its
    // card area as laid out, and how far the lane has scrolled its cards.
    struct Lane
    {
        double x = 0;
        double width = 0;
        double top = 0;
        double contentY = 0;
    };

    static bool laneIsNear(const View &view, const Lane &lane);
    // cardY: the card's top in its lane's card area.
    static bool cardIsNear(const View &view, const Lane &lane, double cardY, double cardHeight);
};
