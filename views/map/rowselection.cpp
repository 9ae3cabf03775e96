/*
 * Builds selections from lists of rows as runs of neighbours, and reads a selection back as rows.
 * The readers share one path: a null or empty selection gives an empty answer at once, ranges that
 * span whole rows are walked directly, and anything else is left to selectedRows(). firstColumns()
 * stands apart: it takes ranges that start at column 0, however wide they are.
 */
#include "views/map/rowselection.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>

namespace {
// Ranges that span every column of their rows; false for any other, so the
// caller takes the model's own (slower) answer.
bool allWholeRows(const QItemSelection &ranges)
{
    for (const QItemSelectionRange &range : ranges) {
        const QAbstractItemModel *model = range.model();
        if (!model || range.left() != 0 || range.right() != model->columnCount(range.parent()) - 1)
            return false;
    }
    return true;
}

// As the selection model asks: a row counts when any of its cells can be
// selected.
bool rowIsSelectable(const QItemSelectionRange &range, int row)
{
    for (int column = range.left(); column <= range.right(); ++column) {
        if (range.model()->index(row, column, range.parent()).flags() & Qt::ItemIsSelectable)
            return true;
    }
    return false;
}
}

QItemSelection RowSelection::ofRows(const QList<QModelIndex> &rows)
{
    // Rows 2, 3, 4, 7 give two ranges, 2 to 4 and 7 to 7. Only a step of exactly one down extends
    // a run, so 4, 3 gives two ranges, and a row given twice is put in two.
    QItemSelection selection;
    QModelIndex first;
    QModelIndex last;
    auto close = [&] {
        if (first.isValid())
            selection.append(QItemSelectionRange(first, last));
    };
    for (const QModelIndex &row : rows) {
        if (!row.isValid())
            continue;
        // Moved to column 0, so that cells from different columns still join into one run. The
        // ranges cover that column only; selecting with QItemSelectionModel::Rows widens them.
        const QModelIndex index = row.sibling(row.row(), 0);
        if (last.isValid() && index.model() == last.model() && index.row() == last.row() + 1
            && index.parent() == last.parent()) {
            last = index;
            continue;
        }
        close();
        first = index;
        last = index;
    }
    // The last run is still open when the loop ends. Without any valid row, first is invalid and
    // nothing is added.
    close();
    return selection;
}

QModelIndexList RowSelection::rows(const QItemSelectionModel *selection)
{
    if (!selection || !selection->hasSelection())
        return QModelIndexList();
    const QItemSelection ranges = selection->selection();
    if (!allWholeRows(ranges))
        return selection->selectedRows();
    // Ranges of a merged selection may still share rows; each row counts
    // once, and only if it can be selected.
    QModelIndexList rows;
    QSet<QModelIndex> seen;
    for (const QItemSelectionRange &range : ranges) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (!rowIsSelectable(range, row))
                continue;
            const QModelIndex index = range.model()->index(row, 0, range.parent());
            if (!seen.contains(index)) {
                seen.insert(index);
                rows << index;
            }
        }
    }
    return rows;
}

int RowSelection::count(const QItemSelectionModel *selection)
{
    return rows(selection).size();
}

QModelIndex RowSelection::firstRow(const QItemSelectionModel *selection)
{
    if (!selection || !selection->hasSelection())
        return QModelIndex();
    const QItemSelection ranges = selection->selection();
    // value(0) gives an invalid index when no row is wholly selected.
    if (!allWholeRows(ranges))
        return selection->selectedRows().value(0);
    for (const QItemSelectionRange &range : ranges) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (rowIsSelectable(range, row))
                return range.model()->index(row, 0, range.parent());
        }
    }
    return QModelIndex();
}

bool RowSelection::moreThanOne(const QItemSelectionModel *selection)
{
    if (!selection || !selection->hasSelection())
        return false;
    const QItemSelection ranges = selection->selection();
    if (!allWholeRows(ranges))
        return selection->selectedRows().size() > 1;
    // Comparing with the first row keeps a row shared by two ranges from counting twice: 3 to 3
    // and 3 to 4 is true only because of row 4. If no row can be selected, first is invalid and
    // the loop finds nothing either.
    const QModelIndex first = firstRow(selection);
    for (const QItemSelectionRange &range : ranges) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (rowIsSelectable(range, row) && range.model()->index(row, 0, range.parent()) != first)
                return true;
        }
    }
    return false;
}

QSet<QModelIndex> RowSelection::firstColumns(const QItemSelectionModel *selection)
{
    QSet<QModelIndex> rows;
    if (!selection || !selection->hasSelection())
        return rows;
    for (const QItemSelectionRange &range : selection->selection()) {
        if (range.left() != 0 || !range.model())
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const QModelIndex index = range.model()->index(row, 0, range.parent());
            // Only the flags of the column-0 cell count here, while rowIsSelectable() accepts any
            // cell of the range.
            if (index.flags() & Qt::ItemIsSelectable)
                rows.insert(index);
        }
    }
    return rows;
}
