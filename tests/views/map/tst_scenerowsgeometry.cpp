// The rows of a list without their items: places stacked from the heights,
// the rows a view reaches, look-up by task, subtrees, and the moves an
// insert, a removal or a height change make below it.

#include "views/map/band/rowheight.h"
#include "views/map/scenerows.h"

#include <QTest>

namespace {
// Neither value is zero, so a stack that started at 0 or left out the gap would fail stackFault().
constexpr int kTop = 12;
constexpr int kSpacing = 2;

// Sets only what a caller of SceneRows hands in; the tests read y back through at().
SceneRows::Row row(const QString &uid, int level, int height)
{
    SceneRows::Row r;
    r.uid = uid;
    r.level = level;
    r.height = height;
    return r;
}

// A hidden root, then rows of 30 and 50 pixels by turns, every fourth a
// child of the one before.
QVector<SceneRows::Row> mixed(int count)
{
    // The root takes position 0, so task t<i> stands at position i + 1: t0 is at 1 and t50 at 51.
    // The positions in the tests below rely on this shift.
    QVector<SceneRows::Row> rows{row(QStringLiteral("root"), 0, 0)};
    // Tasks with an odd i get 50 pixels, the others 30. Level 2 goes to t3, t7, t11 and so on, so
    // each of them is the one-row subtree of the task before it.
    for (int i = 0; i < count; ++i)
        rows << row(QStringLiteral("t%1").arg(i), i % 4 == 3 ? 2 : 1, i % 2 ? 50 : 30);
    return rows;
}

// Every row stands right below the one before, a spacing apart.
QString stackFault(const SceneRows &rows)
{
    // Rebuilds the places from the heights alone and returns the first mismatch as text. An empty
    // string means that the stack holds.
    int y = kTop;
    for (int i = 0; i < rows.count(); ++i) {
        if (rows.at(i).y != y)
            return QStringLiteral("row %1 at %2, not %3").arg(i).arg(rows.at(i).y).arg(y);
        // A row of height 0 takes no spacing either, so the next row shares its y. That is why
        // both the root and t0 stand at 12.
        if (rows.at(i).height > 0)
            y += rows.at(i).height + kSpacing;
    }
    // The bottom includes the spacing after the last visible row, as y has already moved past it.
    return rows.bottom() == y ? QString() : QStringLiteral("bottom %1, not %2").arg(rows.bottom()).arg(y);
}
}

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each run builds its own SceneRows, so no change reaches the next run.
class TestSceneRowsGeometry : public QObject
{
    Q_OBJECT

private slots:
    void rowsStackFromTheirHeights()
    {
        SceneRows rows;
        rows.reset(mixed(5000), kTop, kSpacing);
        QCOMPARE(rows.count(), 5001);
        const QString fault = stackFault(rows);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // 2,500 rows of each height.
        QCOMPARE(rows.bottom(), kTop + 2500 * (30 + kSpacing) + 2500 * (50 + kSpacing));
    }

    void aViewReachesTheRowsItOverlaps_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("first");
        // The span is half open: last is the position after the last row reached. A view from 0 to
        // 100 gives 0 to 4, because row 3 starts at 96 and row 4 only at 128.
        QTest::addColumn<int>("last");
        // Rows 1.. stand at 12, 44, 96, 128, 180 ... (30 and 50 high, 2 apart).
        QTest::newRow("from the top") << 0 << 100 << 0 << 4;
        // Row 1 ends at 42 and row 2 starts at 44. The view's bottom is exclusive, so row 2 is not
        // reached and the span is empty, at the position of the next row.
        QTest::newRow("a spacing only is no row") << 42 << 44 << 2 << 2;
        QTest::newRow("the first pixel of a row") << 43 << 45 << 2 << 3;
        QTest::newRow("inside a row") << 74 << 75 << 2 << 3;
        QTest::newRow("above the list") << -500 << -10 << 0 << 0;
        // An empty span below the list stands at count(), here 5001, so a loop from first to last
        // does nothing.
        QTest::newRow("below the list") << 1000000 << 1000600 << 5001 << 5001;
        // 84 is 32 + 52, one pair of rows with their spacings. The last row, t4999, is 50 high and
        // so starts 52 above the bottom.
        QTest::newRow("the last row") << kTop + 2500 * 84 - 52 << kTop + 2500 * 84 << 5000 << 5001;
    }

    void aViewReachesTheRowsItOverlaps()
    {
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(int, first);
        QFETCH(int, last);
        SceneRows rows;
        rows.reset(mixed(5000), kTop, kSpacing);
        const SceneRows::Span span = rows.rowsIn(top, bottom);
        QCOMPARE(span.first, first);
        QCOMPARE(span.last, last);
    }

    // Each change keeps the stack whole and the look-up by task exact.
    void changesKeepTheStackAndTheLookUps_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("rows inserted") << "insert";
        QTest::newRow("a subtree removed") << "remove";
        QTest::newRow("a row grown") << "grow";
        QTest::newRow("a row shrunk to nothing") << "hide";
        QTest::newRow("everything anew") << "reset";
    }

    void changesKeepTheStackAndTheLookUps()
    {
        QFETCH(QString, change);
        SceneRows rows;
        rows.reset(mixed(200), kTop, kSpacing);
        if (change == QLatin1String("insert")) {
            // The new rows go in front of position 51, which held t50, so t50 moves on by two to
            // 53.
            rows.insert(51, {row(QStringLiteral("n1"), 3, 40), row(QStringLiteral("n2"), 3, 40)});
            QCOMPARE(rows.positionOf(QStringLiteral("n2")), 52);
            QCOMPARE(rows.positionOf(QStringLiteral("t50")), 53);
        } else if (change == QLatin1String("remove")) {
            // t2's subtree is t3.
            QCOMPARE(rows.subtreeEnd(3), 5);
            // Takes out t3 alone, so t4 moves from position 5 to 4 and t3 must no longer be found.
            rows.remove(4, 1);
            QCOMPARE(rows.positionOf(QStringLiteral("t3")), -1);
            QCOMPARE(rows.positionOf(QStringLiteral("t4")), 4);
        } else if (change == QLatin1String("grow")) {
            // Position 10 is t9, 50 high. setHeight() returns how far the rows below move: 130 -
            // 50 = 80.
            QCOMPARE(rows.setHeight(10, 130), 80);
            QCOMPARE(rows.at(11).y - rows.at(10).y, 130 + kSpacing);
        } else if (change == QLatin1String("hide")) {
            // Hiding a row also takes away its spacing, so the rows below move up by 52, not 50.
            QCOMPARE(rows.setHeight(10, 0), -(50 + kSpacing));
            QCOMPARE(rows.at(11).y, rows.at(10).y);
        } else {
            // Only t0 to t2 are left, so finding t4 would mean that the look-up kept entries from
            // before the reset.
            rows.reset(mixed(3), kTop, kSpacing);
            QCOMPARE(rows.positionOf(QStringLiteral("t4")), -1);
        }
        const QString fault = stackFault(rows);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // This holds only because no uid occurs twice here; with a repeated one, positionOf()
        // gives the first position.
        for (int i = 0; i < rows.count(); ++i)
            QCOMPARE(rows.positionOf(rows.at(i).uid), i);
        QCOMPARE(rows.positionOf(QStringLiteral("none")), -1);
    }

    // A task shown twice is found at its first row.
    void aTaskShownTwiceIsFoundFirstWhereItStandsFirst()
    {
        SceneRows rows;
        rows.reset({row(QStringLiteral("root"), 0, 0), row(QStringLiteral("h"), 1, 20), row(QStringLiteral("a"), 2, 20),
                    row(QStringLiteral("h"), 1, 20)},
                   kTop, kSpacing);
        QCOMPARE(rows.positionOf(QStringLiteral("h")), 1);
        // Removes the first h and its child a. The second h moves from position 3 to 1 and must
        // now be found there, although the entry for the first one is gone.
        rows.remove(1, 2);
        QCOMPARE(rows.positionOf(QStringLiteral("h")), 1);
    }

    void subtreesEndWhereTheLevelComesBack_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("end");
        // The end is exclusive: the first later position whose level is not deeper, or the row
        // count if there is none. For b at 2, the deeper b1 and b11 are passed and c at 5 ends it.
        QTest::newRow("a leaf") << 1 << 2;
        QTest::newRow("a parent of two levels") << 2 << 5;
        QTest::newRow("a child with a child") << 3 << 5;
        QTest::newRow("the last row") << 5 << 6;
        QTest::newRow("the root holds all") << 0 << 6;
    }

    void subtreesEndWhereTheLevelComesBack()
    {
        QFETCH(int, position);
        QFETCH(int, end);
        SceneRows rows;
        rows.reset({row("r", 0, 0), row("a", 1, 9), row("b", 1, 9), row("b1", 2, 9), row("b11", 3, 9), row("c", 1, 9)},
                   kTop, kSpacing);
        QCOMPARE(rows.subtreeEnd(position), end);
    }

    // The heights the list's row document gives itself (it is loaded with
    // these settings by the row tests, which compare against this).
    void rowHeightsFollowThePlatformAndThePreview_data()
    {
        QTest::addColumn<int>("previewLines");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("note");
        QTest::addColumn<int>("height");
        QTest::newRow("single line") << -1 << "linux" << 1.0 << true << 38;
        QTest::newRow("compact, no preview") << 0 << "linux" << 1.0 << true << 44;
        QTest::newRow("touch single line") << -1 << "ios" << 1.0 << false << 42;
        QTest::newRow("windows adds its margin") << 0 << "windows" << 1.0 << false << 49;
        // Preview lines add height only to a row with a note, so this equals the compact 44.
        QTest::newRow("expanded without a note") << 2 << "linux" << 1.0 << false << 44;
        // 44 + 11 * 1.2 * 2 + 8
        QTest::newRow("expanded with a note") << 2 << "linux" << 1.0 << true << 78;
        // 88 + 22 * 1.2 * 3 + 16
        QTest::newRow("expanded at twice the scale") << 3 << "linux" << 2.0 << true << 183;
    }

    void rowHeightsFollowThePlatformAndThePreview()
    {
        QFETCH(int, previewLines);
        QFETCH(QString, platform);
        QFETCH(double, scale);
        QFETCH(bool, note);
        QFETCH(int, height);
        // The result is a whole number: the two sums noted in the data come to 78.4 and 183.2 and
        // are expected as 78 and 183.
        QCOMPARE(RowHeight(previewLines, platform, scale).of(note), height);
    }
};

// The test class is declared in a source file, so its moc output has to be included after it, or
// the program would not link.
QTEST_MAIN(TestSceneRowsGeometry)
#include "tst_scenerowsgeometry.moc"
