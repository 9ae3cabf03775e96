/*
 * Runs a walk over the model once and keeps the resulting rectangles, so pages can be painted in
 * any order and repeatedly. start() comes first, then layOutSome() until it returns true; pages
 * placed so far can be painted in between. The table keeps plain model indexes, so the model must
 * not change until the next start() or clear().
 */
#include "integration/print/printpagetable.h"

#include "integration/print/kdprintitemdelegate.h"

#include <QStyleOptionViewItem>

void PrintPageTable::start(const QAbstractItemModel *model, int pageWidth, int pageHeight)
{
    clear();
    m_walk = std::make_unique<PrintWalk>(model, pageWidth, pageHeight);
    m_pageStarts.append(0);
    m_complete = m_walk->atEnd();
}

bool PrintPageTable::layOutSome(QPainter *measure, const KDPrintItemDelegate &rowPainter,
                                const std::function<bool()> &more)
{
    if (!m_walk)
        return m_complete;
    while (!m_walk->atEnd() && more()) {
        const PrintWalk::PlacedRow placed = m_walk->placeNext(measure, rowPainter);
        // Recorded before the row is appended, so the size is this row's own position: with twelve
        // rows on the first page, the second starts at 12.
        if (placed.newPage)
            m_pageStarts.append(m_rows.size());
        m_rows.append({placed.index, placed.rect});
    }
    m_complete = m_walk->atEnd();
    return m_complete;
}

int PrintPageTable::topRowCount() const
{
    return m_walk ? m_walk->topRowCount() : 0;
}

int PrintPageTable::topRowsStarted() const
{
    return m_walk ? m_walk->topRowsStarted() : 0;
}

void PrintPageTable::paintPage(QPainter *painter, const KDPrintItemDelegate &rowPainter, int page) const
{
    if (page < 0 || page >= m_pageStarts.size())
        return;
    // The last page has no successor and runs to the last row placed.
    const int end = page + 1 < m_pageStarts.size() ? m_pageStarts.at(page + 1) : m_rows.size();
    QStyleOptionViewItem option;
    for (int row = m_pageStarts.at(page); row < end; ++row) {
        option.rect = m_rows.at(row).rect;
        rowPainter.paint(painter, option, m_rows.at(row).index);
    }
}

void PrintPageTable::clear()
{
    m_walk.reset();
    m_rows = QVector<Row>();
    m_pageStarts = QVector<int>();
    m_complete = false;
}
