// Reading many selected rows without the selection model's per-row range
// search must give exactly what selectedRows() gives, whatever shape the
// selection has.

#include "views/map/rowselection.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>

namespace {

// Ten top-level rows of three columns, the first with five children;
// row 7 cannot be selected.
QStandardItemModel *makeModel(QObject *parent)
{
    // The parent owns the model, so the caller must not delete it.
    auto *model = new QStandardItemModel(0, 3, parent);
    for (int row = 0; row < 10; ++row) {
        QList<QStandardItem *> cells;
        for (int column = 0; column < 3; ++column) {
            auto *cell = new QStandardItem(QStringLiteral("%1/%2").arg(row).arg(column));
            if (row == 7)
                cell->setFlags(cell->flags() & ~Qt::ItemIsSelectable);
            cells << cell;
        }
        // The children make row numbers ambiguous: row 2 exists at the top level and under row 0.
        // Each child gets three cells so that a whole child row can be selected like a top-level
        // one.
        if (row == 0) {
            for (int child = 0; child < 5; ++child)
                cells.first()->appendRow({new QStandardItem(QStringLiteral("c%1").arg(child)), new QStandardItem,
                                          new QStandardItem});
        }
        model->appendRow(cells);
    }
    return model;
}

using Shape = std::function<void(QItemSelectionModel &, QStandardItemModel &)>;

// Rows widens an index to its full row, which matters because selectedRows() lists only rows
// selected in every column.
const auto kRows = QItemSelectionModel::Select | QItemSelectionModel::Rows;

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which can't be
// done from inside another namespace.
Q_DECLARE_METATYPE(Shape)

class TestRowSelection : public QObject
{
    Q_OBJECT
private slots:
    void rowsAsSelectedRows_data()
    {
        QTest::addColumn<Shape>("shape");
        QTest::newRow("nothing") << Shape([](QItemSelectionModel &, QStandardItemModel &) {});
        QTest::newRow("single rows out of order") << Shape([](QItemSelectionModel &s, QStandardItemModel &m) {
            // The comparison is by order too, so the rows must come back in the sequence
            // selectedRows() gives, whatever that is for 5, 2, 3, 9.
            for (int row : {5, 2, 3, 9})
                s.select(m.index(row, 0), kRows);
        });
        QTest::newRow("overlapping runs") << Shape([](QItemSelectionModel &s, QStandardItemModel &m) {
            s.select(QItemSelection(m.index(1, 0), m.index(4, 2)), QItemSelectionModel::Select);
            // Rows 3 and 4 lie in both runs and must be counted once.
            s.select(QItemSelection(m.index(3, 0), m.index(6, 2)), QItemSelectionModel::Select);
        });
        QTest::newRow("a row that cannot be selected") << Shape([](QItemSelectionModel &s, QStandardItemModel &m) {
            // The range is three rows high but row 7 lacks the selectable flag, so adding up range
            // heights would give a wrong count.
            s.select(QItemSelection(m.index(6, 0), m.index(8, 2)), QItemSelectionModel::Select);
        });
        QTest::newRow("children and parents") << Shape([](QItemSelectionModel &s, QStandardItemModel &m) {
            // Selections under two parents are interleaved here, so a row is identified by its
            // parent and number together.
            const QModelIndex parent = m.index(0, 0);
            s.select(m.index(2, 0, parent), kRows);
            s.select(m.index(0, 0), kRows);
            s.select(m.index(4, 0, parent), kRows);
        });
        QTest::newRow("a row taken out again") << Shape([](QItemSelectionModel &s, QStandardItemModel &m) {
            s.select(QItemSelection(m.index(0, 0), m.index(5, 2)), QItemSelectionModel::Select);
            // Taking row 3 out of 0 to 5 leaves rows 0 to 2 and 4 to 5 as separate runs.
            s.select(m.index(3, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        });
        QTest::newRow("a single cell is no row") << Shape([](QItemSelectionModel &s, QStandardItemModel &m) {
            // Row 2 has just its middle cell selected, so row 4 alone counts.
            s.select(m.index(2, 1), QItemSelectionModel::Select);
            s.select(m.index(4, 0), kRows);
        });
        QTest::newRow("one row beside one that cannot be selected")
            << Shape([](QItemSelectionModel &s, QStandardItemModel &m) {
                   // The range spans two rows with one selectable, a case where moreThanOne() must
                   // still be false.
                   s.select(QItemSelection(m.index(6, 0), m.index(7, 2)), QItemSelectionModel::Select);
               });
        QTest::newRow("one row in two runs") << Shape([](QItemSelectionModel &s, QStandardItemModel &m) {
            s.select(m.index(4, 0), kRows);
            // The same row arrives twice, the second time with the Current flag, and must not be
            // taken for two.
            s.select(m.index(4, 0), kRows | QItemSelectionModel::Current);
        });
        QTest::newRow("a current selection not yet merged") << Shape([](QItemSelectionModel &s, QStandardItemModel &m) {
            s.select(m.index(1, 0), kRows);
            s.select(m.index(2, 0), kRows | QItemSelectionModel::Current);
        });
    }

    void rowsAsSelectedRows()
    {
        QFETCH(Shape, shape);
        QObject owner;
        QStandardItemModel *model = makeModel(&owner);
        // Declared after the owner, so it is destroyed before the model it points to.
        QItemSelectionModel selection(model);
        shape(selection, *model);
        // Qt's own answer is the reference, so a new shape needs no hand-written expectation.
        const QModelIndexList expected = selection.selectedRows(0);
        QCOMPARE(RowSelection::rows(&selection), expected);
        QCOMPARE(RowSelection::count(&selection), expected.size());
        // value(0) yields an invalid index for an empty list, which is what firstRow() must return
        // when nothing is selected.
        QCOMPARE(RowSelection::firstRow(&selection), expected.value(0));
        QCOMPARE(RowSelection::moreThanOne(&selection), expected.size() > 1);
    }

    void noSelectionModel()
    {
        // A null selection model counts as an empty selection.
        QVERIFY(RowSelection::rows(nullptr).isEmpty());
        QCOMPARE(RowSelection::count(nullptr), 0);
        QVERIFY(!RowSelection::moreThanOne(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestRowSelection)
#include "tst_rowselection.moc"
