#pragma once

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QSet>

class QItemSelectionModel;

// Whole-row selections of many rows at once. A selection model compares
// every range with every other on each change, so thousands of rows go in
// as one selection of contiguous runs, and are read back by one pass over
// the ranges rather than one range search per row.
class RowSelection
{
public:
    // The rows as runs of neighbours under the same parent, in the order
    // given; invalid indexes are left out.
    static QItemSelection ofRows(const QList<QModelIndex> &rows);
    // The first-column indexes of the wholly selected rows, in the order
    // and with the rows selectedRows() gives.
    static QModelIndexList rows(const QItemSelectionModel *selection);
    // How many rows are wholly selected, as selectedRows().size() counts.
    static int count(const QItemSelectionModel *selection);
    // The first of selectedRows(), without listing them all.
    static QModelIndex firstRow(const QItemSelectionModel *selection);
    // Whether selectedRows() holds more than one row, without listing them.
    static bool moreThanOne(const QItemSelectionModel *selection);
    // The first-column indexes of the selected rows, for membership tests
    // of column-0 indexes; isSelected(index) for those, in one pass.
    static QSet<QModelIndex> firstColumns(const QItemSelectionModel *selection);
};
