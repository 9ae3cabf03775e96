#pragma once

#include <QRect>
#include <QVector>

// The four quadrants of the Eisenhower matrix filling a viewport: two
// columns and two rows with one margin around and between them. A viewport
// smaller than three margins gives sizes truncated toward zero (negative
// ones included), as the integer division does.
class QuadrantLayout
{
public:
    int margin = 0;
    int quadrantWidth = 0;
    int quadrantHeight = 0;
    // The map's height for the four quadrants.
    int mapHeight = 0;
    // Top left, top right, bottom left, bottom right.
    QVector<QRect> quadrants;

    static QuadrantLayout compute(int width, int height, double pixelScale);
};
