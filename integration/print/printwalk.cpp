/*
 * Flattens the model tree into rows on pages, with a stack in place of recursion. Placing a row
 * pushes its children on top, so they come before its next sibling. placeNext() decides the
 * position, and printNext() and printRows() build on it. Check atEnd() before each step, since
 * placeNext() takes from the stack without testing it, and leave the model unchanged while rows
 * wait there.
 */
#include "integration/print/printwalk.h"

#include "integration/print/kdprintitemdelegate.h"

#include <QAbstractItemModel>
#include <QStyleOptionViewItem>

namespace {

const int kIndent = 40;

} // namespace

PrintWalk::PrintWalk(const QAbstractItemModel *model, int pageWidth, int pageHeight)
    : m_model(model)
    , m_pageWidth(pageWidth)
    , m_pageHeight(pageHeight)
{
    if (!m_model)
        return;
    m_topRows = m_model->rowCount(QModelIndex());
    pushChildren(QModelIndex(), 0);
}

// Rows below parent in reverse, so the stack hands them out in model order.
void PrintWalk::pushChildren(const QModelIndex &parent, int depth)
{
    for (int row = m_model->rowCount(parent) - 1; row >= 0; --row)
        m_stack.append({m_model->index(row, 0, parent), depth});
}

PrintWalk::PlacedRow PrintWalk::placeNext(QPainter *painter, const KDPrintItemDelegate &rowPainter)
{
    const PendingRow pending = m_stack.takeLast();
    if (pending.depth == 0)
        ++m_topRowsStarted;
    QStyleOptionViewItem option;
    const int left = pending.depth * kIndent;
    option.rect = QRect(left, m_currentY, m_pageWidth - left, 0);
    // Measured before the page is settled; that works because a page break changes the row's y but
    // not its width.
    const int height = rowPainter.printSizeHint(painter, option, pending.index).height();
    PlacedRow placed;
    placed.index = pending.index;
    // A row ending exactly at the bottom moves on too: on a page of 1000, a row of 126 fits at 873
    // but not at 874.
    if (m_currentY > 0 && m_currentY + height >= m_pageHeight) {
        placed.newPage = true;
        m_currentY = 0;
    }
    placed.rect = QRect(left, m_currentY, m_pageWidth - left, height);
    m_currentY += height;
    pushChildren(pending.index, pending.depth + 1);
    return placed;
}

void PrintWalk::printNext(QPainter *painter, const KDPrintItemDelegate &rowPainter,
                          const std::function<void()> &newPage)
{
    const PlacedRow placed = placeNext(painter, rowPainter);
    // The rectangle already belongs to the new page, so that page must begin before the row is
    // painted.
    if (placed.newPage)
        newPage();
    QStyleOptionViewItem option;
    option.rect = placed.rect;
    rowPainter.paint(painter, option, placed.index);
}

void PrintWalk::printRows(QPainter *painter, const QAbstractItemModel *model, const KDPrintItemDelegate &rowPainter,
                          int pageWidth, int pageHeight, const std::function<void()> &newPage)
{
    PrintWalk walk(model, pageWidth, pageHeight);
    while (!walk.atEnd())
        walk.printNext(painter, rowPainter, newPage);
}
