/*
 * Scans a list of boxes for the one at, above or below a point or for those in a rectangle, and
 * works out scroll offsets along one axis. The scans treat a negative first as 0 and leave skipped
 * boxes out; the offsets never go below 0.
 */
#include "views/map/nodescan.h"

#include <QtGlobal>

namespace {
bool inColumn(const NodeScan::Box &box, double x)
{
    return box.x <= x && x <= box.x + box.width;
}
}

int NodeScan::at(const QVector<Box> &boxes, int first, QPointF point)
{
    for (int i = qMax(first, 0); i < boxes.size(); ++i) {
        const Box &box = boxes.at(i);
        if (!box.skip && inColumn(box, point.x()) && box.y <= point.y() && point.y() <= box.y + box.height)
            return i;
    }
    return -1;
}

int NodeScan::above(const QVector<Box> &boxes, int first, QPointF point, int rowSpacing)
{
    // Going from the end makes the last match in list order the answer.
    for (int i = boxes.size() - 1; i >= qMax(first, 0); --i) {
        const Box &box = boxes.at(i);
        if (!box.skip && inColumn(box, point.x()) && box.y + box.height + rowSpacing < point.y())
            return i;
    }
    return -1;
}

int NodeScan::below(const QVector<Box> &boxes, int first, QPointF point, int rowSpacing)
{
    for (int i = qMax(first, 0); i < boxes.size(); ++i) {
        const Box &box = boxes.at(i);
        // With y 100, height 40 and rowSpacing 4, the box answers for points above 56 and up to
        // 140.
        if (!box.skip && inColumn(box, point.x()) && box.y - rowSpacing - box.height < point.y()
            && point.y() <= box.y + box.height)
            return i;
    }
    return -1;
}

QVector<int> NodeScan::between(const QVector<Box> &boxes, int first, QPointF top, QPointF bottom)
{
    QVector<int> found;
    for (int i = qMax(first, 0); i < boxes.size(); ++i) {
        const Box &box = boxes.at(i);
        // Boxes that only touch the rectangle count, except at its right edge.
        if (!box.skip && box.y + box.height >= top.y() && box.y <= bottom.y() && box.x + box.width >= top.x()
            && box.x < bottom.x())
            found << i;
    }
    return found;
}

bool NodeScan::scrollTarget(int pos, int size, int offset, int viewSize, int mapSize, int &target)
{
    if (offset < pos && pos + size < offset + viewSize)
        return false;
    // A span at 500 of size 40 in a view of 400 at offset 0 gives 160, which leaves 20 below it.
    target = pos <= offset ? pos - 10 : pos + size - viewSize + 20;
    // The target may overshoot the map's end by 10 before it is pulled back.
    if (target + viewSize > mapSize + 10)
        target = mapSize - viewSize;
    target = qMax(target, 0);
    return true;
}

int NodeScan::centred(int pos, int viewSize, int mapSize)
{
    int target = pos - viewSize / 2;
    if (target + viewSize > mapSize)
        target = mapSize - viewSize;
    return qMax(target, 0);
}
