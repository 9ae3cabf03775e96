#pragma once

// The layout measures of the task area, in pixels, for one interface pixel
// scale p and one scene scale. Each value is the whole part of its
// expression; the product p x scale is taken as written, so 1.5 x 0.7 x 300
// gives 315 and not the 314 that binary rounding would leave.
class MapMeasures
{
public:
    int itemWidth = 0;
    int itemHeight = 0;
    int itemSpacingX = 0;
    int itemSpacingY = 0;
    int listIndent = 0;
    int listRowSpacing = 0;
    int wbsIndent = 0;
    int wbsRowSpacing = 0;
    int laneWidth = 0;
    int laneSpacing = 0;
    int laneInnerSpacing = 0;
    int laneCardInset = 0;

    // nodeUIStyle 1 is the style without row spacing in lists.
    static MapMeasures compute(double pixelScale, double scale, bool tinyScreen, int nodeUIStyle);
    // The whole part of value, read with a tolerance for binary rounding.
    static int wholePart(double value);
};
