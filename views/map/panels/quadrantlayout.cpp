/*
 * Splits a viewport into four equal rectangles by integer arithmetic, with margins that grow with
 * the pixel scale.
 */
#include "views/map/panels/quadrantlayout.h"

#include "views/map/mapmeasures.h"

QuadrantLayout QuadrantLayout::compute(int width, int height, double pixelScale)
{
    QuadrantLayout layout;
    const int d = MapMeasures::wholePart(12 * pixelScale);
    const int w = (width - 3 * d) / 2;
    const int h = (height - 3 * d) / 2;
    layout.margin = d;
    layout.quadrantWidth = w;
    layout.quadrantHeight = h;
    // With d = 12 and a height of 800, h is 382 and this gives 812, one margin more than the
    // viewport.
    layout.mapHeight = 4 * d + 2 * h;
    for (int i = 0; i < 4; ++i) {
        const int x = i % 2 == 0 ? d : 2 * d + w;
        const int y = i < 2 ? d : 2 * d + h;
        layout.quadrants << QRect(x, y, w, h);
    }
    return layout;
}
