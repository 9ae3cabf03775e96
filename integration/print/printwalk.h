#pragma once

#include <functional>

class KDPrintItemDelegate;
class QAbstractItemModel;
class QPainter;

// Walks a task model depth first, every subtask however a view shows it,
// and lets the row painter draw each row down the pages: 40 device pixels
// of indent per level, a new page where a row would reach the bottom.
class PrintWalk
{
public:
    PrintWalk() = delete;

    // newPage begins the next page. A row at a page's top is never moved
    // on: one taller than a page is cut at the bottom instead.
    static void printRows(QPainter *painter, const QAbstractItemModel *model, const KDPrintItemDelegate &rowPainter,
                          int pageWidth, int pageHeight, const std::function<void()> &newPage);
};
