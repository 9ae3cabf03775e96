#include "views/map/board/cardheight.h"

CardHeight::CardHeight(double scale)
    : m_scale(scale)
{
}

int CardHeight::of(bool hasThumbnail) const
{
    // The title's block of two fixed lines with its margin, the info
    // strip, the pill band and the card's inner margin.
    const double card = 2 * 19 + 8 + 24 + 24 + 8;
    const double picture = 198;
    return int((card + (hasThumbnail ? picture : 0)) * m_scale);
}
