#pragma once

#include <QPointF>
#include <QVector>

// The geometric scans of the scene over plain boxes in map coordinates, in
// the order of the controller's node list, and the scroll offsets that
// bring a box into view. Scans start at first (the list style's hidden
// root is never an answer) and pass over skipped boxes.
class NodeScan
{
public:
    struct Box
    {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        // A missing node or the one the caller ignores.
        bool skip = false;
    };

    // Index of the answer, -1 for none. Columns are inclusive at both
    // edges, so of two touching nodes the earlier one answers.
    static int at(const QVector<Box> &boxes, int first, QPointF point);
    // The lowest node above the point, with rowSpacing between.
    static int above(const QVector<Box> &boxes, int first, QPointF point, int rowSpacing);
    // The node at the point, or the next one whose band of one row height
    // plus rowSpacing above it reaches the point.
    static int below(const QVector<Box> &boxes, int first, QPointF point, int rowSpacing);
    static QVector<int> between(const QVector<Box> &boxes, int first, QPointF top, QPointF bottom);

    // The offset along one axis that shows [pos, pos + size] in a view of
    // viewSize at offset within a map of mapSize; false when the span is
    // strictly inside and nothing scrolls. A span at or before the offset
    // goes to pos - 10.
    static bool scrollTarget(int pos, int size, int offset, int viewSize, int mapSize, int &target);
    // The offset that centres a view of viewSize on pos, within mapSize.
    static int centred(int pos, int viewSize, int mapSize);
};
