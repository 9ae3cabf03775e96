#pragma once

#include <QModelIndex>
#include <QRect>
#include <QVector>

#include <functional>

class KDPrintItemDelegate;
class QAbstractItemModel;
class QPainter;

// Walks a task model depth first, every subtask however a view shows it,
// and places each row down the pages: 40 device pixels of indent per
// level, a new page where a row would reach the bottom. A row at a page's
// top is never moved on: one taller than a page is cut at the bottom
// instead. The walk goes one row at a time, so long lists print in steps.
class PrintWalk
{
public:
    struct PlacedRow
    {
        QModelIndex index;
        // In device pixels of its page.
        QRect rect;
        // The row begins a new page.
        bool newPage = false;
    };

    // No model: nothing to walk.
    PrintWalk(const QAbstractItemModel *model, int pageWidth, int pageHeight);

    bool atEnd() const { return m_stack.isEmpty(); }
    int topRowCount() const { return m_topRows; }
    // Top-level rows placed so far, with everything they hold once the
    // next one is placed.
    int topRowsStarted() const { return m_topRowsStarted; }

    // The next row, measured by the row painter on that painter.
    PlacedRow placeNext(QPainter *painter, const KDPrintItemDelegate &rowPainter);
    // The next row placed and painted; newPage begins the next page.
    void printNext(QPainter *painter, const KDPrintItemDelegate &rowPainter, const std::function<void()> &newPage);

    // The whole walk at once.
    static void printRows(QPainter *painter, const QAbstractItemModel *model, const KDPrintItemDelegate &rowPainter,
                          int pageWidth, int pageHeight, const std::function<void()> &newPage);

private:
    struct PendingRow
    {
        QModelIndex index;
        int depth = 0;
    };
    void pushChildren(const QModelIndex &parent, int depth);

    const QAbstractItemModel *m_model = nullptr;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_currentY = 0;
    int m_topRows = 0;
    int m_topRowsStarted = 0;
    QVector<PendingRow> m_stack;
};
