#pragma once

// A board card's height as its document lays it out, worked out without
// the card: the title's block of two lines, the info strip and the pill
// band (all always shown) and, for a task with a thumbnail, the picture's
// room. A card whose document lays it out otherwise is corrected once it
// is made.
class CardHeight
{
public:
    explicit CardHeight(double scale);
    int of(bool hasThumbnail) const;

private:
    double m_scale;
};
