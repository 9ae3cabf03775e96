#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QVector>

// What a popover background fills and outlines, in its own coordinates.
struct PopOverShape
{
    QVector<QPointF> handle;  // the filled triangle; empty when none
    QRectF body;              // the filled body; null when none
    QRectF cover;             // without handle: the whole item once more
    QVector<QPointF> outline; // the eight-point outline; empty when none
};

// The shapes of the popover background and the connector line as pure
// geometry, so they are checked without a renderer.
class ItemShapes
{
public:
    ItemShapes() = delete;

    static constexpr int HandleDepth = 8;
    static constexpr int HandleHalfWidth = 8;

    // direction: 1 top, 2 bottom, 3 left, 4 right.
    static PopOverShape popOver(double w, double h, int direction, bool showHandle);
    // style: 0 horizontal-vertical-horizontal, 1 vertical-horizontal-vertical,
    // 2 vertical then horizontal; a flat box is one line whatever the style.
    static QVector<QLineF> connector(double w, double h, int style);
};
