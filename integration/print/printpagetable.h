#pragma once

#include "integration/print/printwalk.h"

#include <QVector>

#include <memory>

class KDPrintItemDelegate;
class QPainter;

// Where every row of a list lies on its pages, measured once, so that any
// page can be painted alone: the preview paints the pages in view and
// leaves the others blank. Laid out in steps; a table holds only rows and
// rectangles, no drawing.
class PrintPageTable
{
public:
    // A new layout of the model on pages of that size; no model gives one
    // empty page.
    void start(const QAbstractItemModel *model, int pageWidth, int pageHeight);
    // Places rows while more() says so; true once every row is placed.
    bool layOutSome(QPainter *measure, const KDPrintItemDelegate &rowPainter, const std::function<bool()> &more);
    bool isComplete() const { return m_complete; }
    int topRowCount() const;
    int topRowsStarted() const;

    // At least one page, as a print run makes.
    int pageCount() const { return m_pageStarts.size(); }
    // Paints the rows of that page (0 the first) on a page begun already.
    void paintPage(QPainter *painter, const KDPrintItemDelegate &rowPainter, int page) const;

    // Gives all memory back.
    void clear();

private:
    struct Row
    {
        QModelIndex index;
        QRect rect;
    };
    std::unique_ptr<PrintWalk> m_walk;
    QVector<Row> m_rows;
    // The first row of each page.
    QVector<int> m_pageStarts;
    bool m_complete = false;
};
