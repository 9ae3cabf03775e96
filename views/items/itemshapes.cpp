/*
 * Works out popover and connector shapes as plain points, rectangles and lines, without drawing.
 * Without a handle popOver() returns a body and a cover; with one it joins the results of
 * fillWithHandle() and outlineFor(). Those two compute the same three handle points separately, so
 * a change to one must be made in the other or the outline leaves the fill.
 */
#include "views/items/itemshapes.h"

namespace {
constexpr double D = ItemShapes::HandleDepth;
constexpr double S = ItemShapes::HandleHalfWidth;

// Cuts toward zero. At a width of 101 the centre is 50.5, so the handle's corners fall on 42 and
// 58 while its tip stays at 50.5.
double trunc(double value)
{
    return double(qint64(value));
}

// The handle side's fill: the triangle and the body beside it. Top and
// left mirror bottom and right, so no popover body is left see-through.
void fillWithHandle(PopOverShape &shape, double w, double h, int direction)
{
    const double cx = w / 2;
    const double cy = h / 2;
    switch (direction) {
    case 1:
        // For a box of 100 by 60 the triangle is (42,8), (50,0), (58,8), and the body starts at y
        // 8, 99 wide and 51 high.
        shape.handle = {{trunc(cx - S), D}, {cx, 0}, {trunc(cx + S), D}};
        shape.body = QRectF(0, D, w - 1, h - D - 1);
        break;
    case 2:
        shape.handle = {{trunc(cx - S), h - D}, {cx, h}, {trunc(cx + S), h - D}};
        shape.body = QRectF(0, 1, w - 1, h - D - 1);
        break;
    case 3:
        shape.handle = {{D, trunc(cy - S)}, {0, cy}, {D, trunc(cy + S)}};
        shape.body = QRectF(D, 1, w - D, h);
        break;
    case 4:
        shape.handle = {{w - D, trunc(cy - S)}, {w, cy}, {w - D, trunc(cy + S)}};
        shape.body = QRectF(0, 1, w - D, h);
        break;
    // Any other direction leaves handle and body empty, and outlineFor() returns no points either,
    // so such a popover has no shape at all.
    default:
        break;
    }
}

QVector<QPointF> outlineFor(double w, double h, int direction)
{
    const double cx = w / 2;
    const double cy = h / 2;
    switch (direction) {
    case 1:
        // The first point is repeated at the end in each case, since a line strip does not close
        // itself.
        return {{0, h}, {w - 1, h}, {w - 1, D}, {trunc(cx + S), D}, {cx, 0}, {trunc(cx - S), D}, {0, D}, {0, h}};
    case 2:
        return {{0, 1}, {w - 1, 1}, {w - 1, h - D}, {trunc(cx + S), h - D}, {cx, h}, {trunc(cx - S), h - D},
                {0, h - D}, {0, 1}};
    case 3:
        return {{D, 1}, {w, 1}, {w, h}, {D, h}, {D, trunc(cy + S)}, {0, cy}, {D, trunc(cy - S)}, {D, 1}};
    case 4:
        return {{0, 1}, {w - D, 1}, {w - D, trunc(cy - S)}, {w, cy}, {w - D, trunc(cy + S)}, {w - D, h}, {0, h},
                {0, 1}};
    default:
        return {};
    }
}
}

PopOverShape ItemShapes::popOver(double w, double h, int direction, bool showHandle)
{
    PopOverShape shape;
    if (!showHandle) {
        shape.body = QRectF(1, 1, w - 2, h - 2);
        shape.cover = QRectF(0, 0, w, h);
        return shape;
    }
    fillWithHandle(shape, w, h, direction);
    shape.outline = outlineFor(w, h, direction);
    return shape;
}

QVector<QLineF> ItemShapes::connector(double w, double h, int style)
{
    // Both sizes are cut to whole pixels first, so a height of 0.4 already counts as flat.
    // Negative sizes are kept and give lines that run left or up.
    const int width = int(w);
    const int height = int(h);
    if (height == 0)
        return {QLineF(0, 0, width, 0)};
    switch (style) {
    case 0: {
        // Integer halving gives an odd width's spare pixel to the last part: 101 splits into 50
        // and 51.
        const int m = width / 2;
        return {QLineF(0, 0, m, 0), QLineF(m, 0, m, height), QLineF(m, height, width, height)};
    }
    case 1: {
        const int m = height / 2;
        return {QLineF(0, 0, 0, m), QLineF(0, m, width, m), QLineF(width, m, width, height)};
    }
    case 2:
        return {QLineF(0, 0, 0, height), QLineF(0, height, width, height)};
    default:
        return {};
    }
}
