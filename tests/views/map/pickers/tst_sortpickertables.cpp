// The rows of the sort, task filter and row style pickers and the values
// they stand for, both ways.

#include "views/map/pickers/sortpickertables.h"

#include <QtTest>

// Qt Test runs the function with _data appended before the test of that name, and runs the test
// once for each row. A QFETCH must use the name and type of a column added there.
class TestSortPickerTables : public QObject
{
    Q_OBJECT

private slots:
    // Rows and orders do not run in parallel: Priority is row 1 but order 5, and Manual closes the
    // list with order 0.
    void projectOrders_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("order");
        QTest::newRow("Name") << 0 << 1;
        QTest::newRow("Priority") << 1 << 5;
        QTest::newRow("Status") << 2 << 2;
        QTest::newRow("Start Date") << 3 << 3;
        QTest::newRow("Due Date") << 4 << 4;
        QTest::newRow("Manual") << 5 << 0;
    }

    // Each pair is checked in both directions, so a change made to only one of the two lookups
    // fails here.
    void projectOrders()
    {
        QFETCH(int, row);
        QFETCH(int, order);
        QCOMPARE(SortPickerTables::projectOrderForRow(row), order);
        QCOMPARE(SortPickerTables::projectRowForOrder(order), row);
    }

    // The context orders go on where the project orders end, from 6 to 8. Only 0, Manual, belongs
    // to both tables.
    void contextOrders_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("order");
        QTest::newRow("Name") << 0 << 6;
        QTest::newRow("Contact") << 1 << 7;
        QTest::newRow("Location") << 2 << 8;
        QTest::newRow("Manual") << 3 << 0;
    }

    void contextOrders()
    {
        QFETCH(int, row);
        QFETCH(int, order);
        QCOMPARE(SortPickerTables::contextOrderForRow(row), order);
        QCOMPARE(SortPickerTables::contextRowForOrder(order), row);
    }

    void valuesOutsideTheTables()
    {
        // A row no table has is passed on as it is; an order no row has
        // marks no row.
        QCOMPARE(SortPickerTables::projectOrderForRow(6), 6);
        QCOMPARE(SortPickerTables::projectOrderForRow(-1), -1);
        QCOMPARE(SortPickerTables::projectRowForOrder(6), -1);
        QCOMPARE(SortPickerTables::contextOrderForRow(4), 4);
        // Order 1 is Name among the project orders, but the context table has no row for it.
        QCOMPARE(SortPickerTables::contextRowForOrder(1), -1);
        QCOMPARE(SortPickerTables::taskFilterFlagsForRow(4), 4);
        QCOMPARE(SortPickerTables::taskFilterFlagsForRow(-3), -3);
    }

    // Flags are bits, and when several are set the first match in the order 8, 1, 2, 4 picks the
    // row: 9 is 8 + 1 and gives row 1, 6 is 2 + 4 and gives row 3. The full set 7 is tested as a
    // whole and gives row 0, although it holds bit 1.
    void taskFilterRows_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("row");
        QTest::newRow("everything") << 7 << 0;
        QTest::newRow("no flags") << 0 << 0;
        QTest::newRow("intelligent action") << 8 << 1;
        QTest::newRow("intelligent action before action") << 9 << 1;
        QTest::newRow("action") << 1 << 2;
        QTest::newRow("action before information") << 3 << 2;
        QTest::newRow("information") << 2 << 3;
        QTest::newRow("information before decision") << 6 << 3;
        QTest::newRow("decision") << 4 << 4;
        QTest::newRow("an unknown bit") << 16 << 0;
    }

    void taskFilterRows()
    {
        QFETCH(int, flags);
        QFETCH(int, row);
        QCOMPARE(SortPickerTables::taskFilterRowForFlags(flags), row);
    }

    // Only this direction can be read back. Flags 8 and 9 share row 1, so a row cannot tell which
    // flags led to it.
    void taskFilterFlagsReadBackToTheirRow()
    {
        for (int row = 0; row < 5; ++row)
            QCOMPARE(SortPickerTables::taskFilterRowForFlags(SortPickerTables::taskFilterFlagsForRow(row)), row);
    }

    void taskStyle_data()
    {
        QTest::addColumn<int>("previewLines");
        QTest::addColumn<int>("row");
        QTest::newRow("single line") << -1 << 0;
        QTest::newRow("compact") << 0 << 1;
        QTest::newRow("expanded") << 3 << 2;
    }

    void taskStyle()
    {
        QFETCH(int, previewLines);
        QFETCH(int, row);
        QCOMPARE(SortPickerTables::taskStyleRowForPreviewLines(previewLines), row);
    }

    void taskStyleKeys_data()
    {
        QTest::addColumn<int>("mapStyle");
        QTest::addColumn<QString>("key");
        QTest::newRow("diagram") << 0 << "displayLRDiagramShowPreviewLastSelection";
        QTest::newRow("work breakdown") << 1 << "displayWBSShowPreviewLastSelection";
        QTest::newRow("list") << 2 << "displayTaskShowPreviewLastSelection";
        QTest::newRow("dashboard keeps none") << 3 << "";
        QTest::newRow("kanban") << 4 << "displayKanbanShowPreviewLastSelection";
        QTest::newRow("matrix keeps none") << 5 << "";
    }

    void taskStyleKeys()
    {
        QFETCH(int, mapStyle);
        QFETCH(QString, key);
        // The cast ties the test to the numeric values of ViewStyle, so renumbering that enum
        // breaks these rows.
        QCOMPARE(SortPickerTables::taskStyleSettingsKey(ViewStyle(mapStyle)), key);
    }
};

QTEST_MAIN(TestSortPickerTables)
#include "tst_sortpickertables.moc"
