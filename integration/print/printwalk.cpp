#include "integration/print/printwalk.h"

#include "integration/print/kdprintitemdelegate.h"

#include <QAbstractItemModel>
#include <QStyleOptionViewItem>
#include <QVector>

namespace {

const int kIndent = 40;

struct PendingRow
{
    QModelIndex index;
    int depth = 0;
};

// Rows below parent in reverse, so the stack hands them out in model order.
void pushChildren(QVector<PendingRow> *stack, const QAbstractItemModel *model, const QModelIndex &parent, int depth)
{
    for (int row = model->rowCount(parent) - 1; row >= 0; --row)
        stack->append({model->index(row, 0, parent), depth});
}

} // namespace

void PrintWalk::printRows(QPainter *painter, const QAbstractItemModel *model, const KDPrintItemDelegate &rowPainter,
                          int pageWidth, int pageHeight, const std::function<void()> &newPage)
{
    if (!model)
        return;
    QVector<PendingRow> stack;
    pushChildren(&stack, model, QModelIndex(), 0);
    QStyleOptionViewItem option;
    int currentY = 0;
    while (!stack.isEmpty()) {
        const PendingRow pending = stack.takeLast();
        option.rect = QRect(pending.depth * kIndent, currentY, pageWidth - pending.depth * kIndent, 0);
        const int height = rowPainter.printSizeHint(painter, option, pending.index).height();
        if (currentY > 0 && currentY + height >= pageHeight) {
            newPage();
            currentY = 0;
        }
        option.rect = QRect(pending.depth * kIndent, currentY, pageWidth - pending.depth * kIndent, height);
        rowPainter.paint(painter, option, pending.index);
        currentY += height;
        pushChildren(&stack, model, pending.index, pending.depth + 1);
    }
}
