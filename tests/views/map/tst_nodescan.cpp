// The scans over node boxes and the scroll offsets that show a box.

#include "views/map/nodescan.h"

#include <QtTest>

using Boxes = QVector<NodeScan::Box>;
// Declaring the element type is enough for Qt to accept a QVector of it as a test column, and it
// has to come before the first addColumn<Boxes>.
Q_DECLARE_METATYPE(NodeScan::Box)

namespace {
NodeScan::Box box(double x, double y, double width, double height, bool skip = false)
{
    NodeScan::Box b;
    b.x = x;
    b.y = y;
    b.width = width;
    b.height = height;
    b.skip = skip;
    return b;
}

// Three list rows 40 high with 4 between, below a root at the same place
// as the first row.
Boxes listRows()
{
    // The rows cover y 12 to 52, 56 to 96 and 100 to 140, and x 12 to 312. The root starts at x 0,
    // so a point at x 5 can meet the root alone.
    return {box(0, 12, 300, 40), box(12, 12, 300, 40), box(12, 56, 300, 40), box(12, 100, 300, 40)};
}
}

class TestNodeScan : public QObject
{
    Q_OBJECT

private slots:
    void scans_data()
    {
        QTest::addColumn<QString>("scan");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<int>("first");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("expected");

        const Boxes touching = {box(0, 0, 100, 40), box(0, 40, 100, 40)};
        // y 40 is both the bottom of box 0 and the top of box 1; borders are inclusive, so the
        // lower index wins.
        QTest::newRow("at: shared border gives the earlier") << "at" << touching << 0 << QPointF(50, 40) << 0;
        QTest::newRow("at: left edge is inside") << "at" << touching << 0 << QPointF(0, 60) << 1;
        QTest::newRow("at: right edge is inside") << "at" << touching << 0 << QPointF(100, 60) << 1;
        QTest::newRow("at: right of the column") << "at" << touching << 0 << QPointF(101, 60) << -1;
        // The point lies in box 0 only, and starting at index 1 leaves that box out.
        QTest::newRow("at: the root is skipped in lists") << "at" << listRows() << 1 << QPointF(5, 20) << -1;
        QTest::newRow("at: a skipped box") << "at" << Boxes{box(0, 0, 100, 40, true)} << 0 << QPointF(5, 5) << -1;
        QTest::newRow("above: lowest row above") << "above" << listRows() << 1 << QPointF(20, 150) << 3;
        // Row 3 ends at 140, and with the spacing of 4 reaches 144, which is not yet above the
        // point. Row 2 reaches 100 and is the answer; at y 150 row 3 qualifies.
        QTest::newRow("above: spacing counts") << "above" << listRows() << 1 << QPointF(20, 144) << 2;
        // Row 1 with its spacing ends at 56, above y 60, but x 5 is left of it, so the horizontal
        // position counts as well.
        QTest::newRow("above: never the root") << "above" << listRows() << 1 << QPointF(5, 60) << -1;
        QTest::newRow("below: the row at the point") << "below" << listRows() << 1 << QPointF(20, 30) << 1;
        // y 53 falls in the gap after row 1 ends at 52; row 2 starts at 56 and also claims the 4
        // above it.
        QTest::newRow("below: the band above a row") << "below" << listRows() << 1 << QPointF(20, 53) << 2;
        QTest::newRow("below: under the last row") << "below" << listRows() << 1 << QPointF(20, 141) << -1;
        QTest::newRow("empty") << "at" << Boxes() << 0 << QPointF(0, 0) << -1;
    }

    void scans()
    {
        QFETCH(QString, scan);
        QFETCH(Boxes, boxes);
        QFETCH(int, first);
        QFETCH(QPointF, point);
        QFETCH(int, expected);

        // -1 is a valid answer meaning no box, so the start value is one that no row expects.
        int found = -2;
        if (scan == QLatin1String("at"))
            found = NodeScan::at(boxes, first, point);
        else if (scan == QLatin1String("above"))
            found = NodeScan::above(boxes, first, point, 4);
        else
            found = NodeScan::below(boxes, first, point, 4);
        QCOMPARE(found, expected);
    }

    void betweenTakesEveryOverlapInOrder()
    {
        // Row 1 overlaps by the 2 from 50 to 52, and row 3 only touches the lower edge at 100,
        // which is enough.
        const QVector<int> found = NodeScan::between(listRows(), 1, QPointF(0, 50), QPointF(400, 100));
        QCOMPARE(found, (QVector<int>{1, 2, 3}));
        QVERIFY(NodeScan::between(listRows(), 1, QPointF(400, 0), QPointF(500, 200)).isEmpty());
    }

    void scrollTargets_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("mapSize");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<int>("target");

        // A view of 500.
        QTest::newRow("fully visible") << 200 << 40 << 100 << 2000 << false << 0;
        // A box flush with the edge still scrolls, to leave 10 before it: 100 - 10 = 90.
        QTest::newRow("touching the leading edge") << 100 << 40 << 100 << 2000 << true << 90;
        QTest::newRow("before the view") << 50 << 40 << 100 << 2000 << true << 40;
        // The box ends at 600, exactly where the view from 100 ends. The target leaves 20 after
        // it: 600 - 500 + 20 = 120.
        QTest::newRow("touching the trailing edge") << 560 << 40 << 100 << 2000 << true << 120;
        QTest::newRow("after the view") << 900 << 40 << 100 << 2000 << true << 460;
        // 2030 - 500 + 20 = 1550 is cut to the last offset, 2000 - 500 = 1500.
        QTest::newRow("near the map's end") << 1990 << 40 << 100 << 2000 << true << 1500;
        QTest::newRow("never below 0") << 5 << 40 << 100 << 2000 << true << 0;
        // The last offset would be 400 - 500 = -100, so the lower limit of 0 has to win over the
        // upper one.
        QTest::newRow("map narrower than the view") << 480 << 40 << 0 << 400 << true << 0;
    }

    void scrollTargets()
    {
        QFETCH(int, pos);
        QFETCH(int, size);
        QFETCH(int, offset);
        QFETCH(int, mapSize);
        QFETCH(bool, scrolls);
        QFETCH(int, target);

        int found = 0;
        QCOMPARE(NodeScan::scrollTarget(pos, size, offset, 500, mapSize, found), scrolls);
        // Without a scroll the target has no meaning, and the 0 in the "fully visible" row is
        // filler.
        if (scrolls)
            QCOMPARE(found, target);
    }

    void centring_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("mapSize");
        QTest::addColumn<int>("target");

        QTest::newRow("middle of a wide map") << 1000 << 3000 << 750;
        // 2900 less half the view is 2650, beyond the last offset of 3000 - 500 = 2500.
        QTest::newRow("near the end clamps to the end") << 2900 << 3000 << 2500;
        // 300 - 250 = 50 would be a valid offset on a wider map, but this one is smaller than the
        // view and can't scroll.
        QTest::newRow("narrow map clamps to 0") << 300 << 400 << 0;
        QTest::newRow("near the start") << 100 << 3000 << 0;
    }

    void centring()
    {
        QFETCH(int, pos);
        QFETCH(int, mapSize);
        QFETCH(int, target);
        QCOMPARE(NodeScan::centred(pos, 500, mapSize), target);
    }
};

QTEST_APPLESS_MAIN(TestNodeScan)
#include "tst_nodescan.moc"
