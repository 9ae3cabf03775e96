/*
 * Derives the task area's pixel sizes from the two scales: tree and list measures follow both,
 * lane measures follow the interface scale alone, and wholePart() cuts each to a whole number.
 */
#include "views/map/mapmeasures.h"

#include <algorithm>
#include <cmath>

int MapMeasures::wholePart(double value)
{
    // The tolerance lifts a product that rounding left just below a whole number: 314.9999999
    // gives 315, while 314.9 still gives 314.
    return int(std::floor(value + 1e-6));
}

MapMeasures MapMeasures::compute(double pixelScale, double scale, bool tinyScreen, int nodeUIStyle)
{
    const double s = pixelScale * scale;
    // Spacings never shrink below 4 px of the interface, however far the
    // scene is zoomed out.
    const int minimumSpacing = wholePart(4 * pixelScale);
    MapMeasures m;
    m.itemWidth = wholePart(300 * s);
    m.itemHeight = wholePart(40 * s);
    m.itemSpacingX = std::max(wholePart(40 * s), minimumSpacing);
    m.itemSpacingY = std::max(wholePart(20 * s), minimumSpacing);
    m.wbsIndent = std::max(wholePart(32 * s), minimumSpacing);
    m.wbsRowSpacing = std::max(wholePart(20 * s), minimumSpacing);
    m.listIndent = wholePart((tinyScreen ? 16 : 18) * s);
    m.listRowSpacing = nodeUIStyle == 1 ? 0 : wholePart(4 * s);
    m.laneWidth = wholePart(280 * pixelScale);
    m.laneSpacing = wholePart(12 * pixelScale);
    m.laneInnerSpacing = wholePart(6 * pixelScale);
    m.laneCardInset = wholePart(8 * pixelScale);
    return m;
}
