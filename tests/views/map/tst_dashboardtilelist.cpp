// The order of the dashboard's tiles: adding at a place, removing, and
// moving with wrap-around at both ends.

#include "views/map/panels/dashboardtilelist.h"

#include <QtTest>

// Drives the tile list functions from a table in which each row names an operation, its input and
// the expected outcome. The fetched list is edited in place by the chosen function, then the list
// and the returned flag are both compared with the row's columns. A further test checks that the
// fixed lists of offered, default and unstored tiles agree with each other. No state is shared
// between rows.
class TestDashboardTileList : public QObject
{
    Q_OBJECT

private slots:
    void changes_data()
    {
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("changed");
        const QStringList three{"a", "b", "c"};
        QTest::newRow("add at the top") << three << "add" << "x" << 0 << QStringList{"x", "a", "b", "c"} << true;
        QTest::newRow("add in the middle") << three << "add" << "x" << 2 << QStringList{"a", "b", "x", "c"} << true;
        QTest::newRow("add past the end appends") << three << "add" << "x" << 7 << QStringList{"a", "b", "c", "x"}
                                                  << true;
        QTest::newRow("add at -1 appends") << three << "add" << "x" << -1 << QStringList{"a", "b", "c", "x"} << true;
        QTest::newRow("add to none") << QStringList{} << "add" << "x" << 0 << QStringList{"x"} << true;
        QTest::newRow("a present uid is not added") << three << "add" << "b" << 0 << three << false;
        // The index column only matters to "add"; the remove and move rows carry 0 as filler.
        QTest::newRow("remove") << three << "remove" << "b" << 0 << QStringList{"a", "c"} << true;
        QTest::newRow("remove every copy") << QStringList{"a", "b", "a"} << "remove" << "a" << 0 << QStringList{"b"}
                                           << true;
        QTest::newRow("an absent uid is not removed") << three << "remove" << "x" << 0 << three << false;
        QTest::newRow("up") << three << "up" << "b" << 0 << QStringList{"b", "a", "c"} << true;
        // The wrap rotates the list rather than swapping its ends: a swap of "a" and "c" would
        // give c, b, a, whereas b and c keep their order here.
        QTest::newRow("the first up becomes the last") << three << "up" << "a" << 0 << QStringList{"b", "c", "a"}
                                                       << true;
        QTest::newRow("down") << three << "down" << "b" << 0 << QStringList{"a", "c", "b"} << true;
        QTest::newRow("the last down becomes the first") << three << "down" << "c" << 0
                                                         << QStringList{"c", "a", "b"} << true;
        // The list comes out the same, yet the flag is true. It therefore can't be read as "the
        // order differs"; it is false in the rows where the uid is absent, or already present for
        // an add.
        QTest::newRow("a single tile up stays") << QStringList{"a"} << "up" << "a" << 0 << QStringList{"a"} << true;
        QTest::newRow("a single tile down stays") << QStringList{"a"} << "down" << "a" << 0 << QStringList{"a"}
                                                  << true;
        QTest::newRow("an absent uid does not move") << three << "down" << "x" << 0 << three << false;
    }

    void changes()
    {
        QFETCH(QStringList, tiles);
        QFETCH(QString, change);
        QFETCH(QString, uid);
        QFETCH(int, index);

        bool changed = false;
        // Anything other than the three names tested falls through to moveDown, so a new operation
        // needs its own branch before its rows mean anything.
        if (change == "add")
            changed = DashboardTileList::add(tiles, uid, index);
        else if (change == "remove")
            changed = DashboardTileList::remove(tiles, uid);
        else if (change == "up")
            changed = DashboardTileList::moveUp(tiles, uid);
        else
            changed = DashboardTileList::moveDown(tiles, uid);

        QTEST(tiles, "after");
        QTEST(changed, "changed");
    }

    void theInspectorOffersEighteenTilesIncludingEveryDefault()
    {
        QStringList offered;
        for (const DashboardTileList::InspectorBox &box : DashboardTileList::inspectorBoxes())
            offered << box.uid;
        QCOMPARE(offered.size(), 18);
        // removeDuplicates() returns how many entries it dropped, so 0 proves the 18 uids
        // distinct.
        QCOMPARE(offered.removeDuplicates(), 0);
        for (const QString &tile : DashboardTileList::defaultTiles())
            QVERIFY(offered.contains(tile));
        QCOMPARE(DashboardTileList::defaultTiles().size(), 5);
        // This uid is offered as a box but must stay out of the defaults and appear among the
        // unstored ticks.
        QVERIFY(!DashboardTileList::defaultTiles().contains("GLOBAL INBOX"));
        QVERIFY(DashboardTileList::unstoredInspectorTicks().contains("GLOBAL INBOX"));
    }
};

QTEST_APPLESS_MAIN(TestDashboardTileList)
#include "tst_dashboardtilelist.moc"
