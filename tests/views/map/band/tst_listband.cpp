// The list's band on a stub scene, without a window or the controller:
// which rows a view makes and keeps, what a scroll makes and lets go, which
// rows stay though far, and the band taken again after an item came out
// shorter than planned.

#include "views/map/band/listband.h"

#include <QHash>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int kRowHeight = 20;
constexpr int kView = 600;

// Rows of kRowHeight below a hidden root; an item's height is the plan's
// unless itemHeights says otherwise. The margin's rows are made only with
// margin or whole, as the scene's budget would at its best.
class StubScene : public ListBand::Scene
{
public:
    explicit StubScene(int count)
    {
        QVector<SceneRows::Row> rows(count + 1);
        for (int i = 1; i <= count; ++i)
            rows[i].height = kRowHeight;
        plan.reset(rows, 0, 0);
        items.resize(count + 1);
    }

    SceneRows &bandPlan() override { return plan; }
    int makeBandRows(const ListBand::Spans &spans, bool whole, bool margin) override
    {
        int made = 0;
        for (int i = spans.shown.first; i < spans.shown.last; ++i)
            made += make(i);
        for (int i = spans.made.first; i < spans.made.last && (whole || margin); ++i)
            made += make(i);
        return made;
    }
    QQuickItem *bandRowAt(int position) const override { return items.at(position).get(); }
    int bandRowsMade() const override
    {
        return int(std::count_if(items.cbegin(), items.cend(), [](const auto &item) { return bool(item); }));
    }
    int bandCurrentRow() const override { return current; }
    bool bandRowHoldsInput(int position) const override { return position == holdingInput; }
    void releaseBandRows(const QVector<int> &positions) override
    {
        for (int i : positions)
            items[i].reset();
        released += positions.size();
    }
    void placeBandRowsFrom(int position) override { placedFrom << position; }
    void sizeToBand() override { ++sized; }

    // The rows made, as first and last made position plus one.
    QPair<int, int> madeRange() const
    {
        int first = -1;
        int last = -1;
        for (int i = 0; i < int(items.size()); ++i) {
            if (items[i]) {
                first = first < 0 ? i : first;
                last = i + 1;
            }
        }
        return {first, last};
    }

    ListBand band{*this};
    SceneRows plan;
    std::vector<std::unique_ptr<QQuickItem>> items;
    QHash<int, int> itemHeights;
    QVector<int> placedFrom;
    int current = -1;
    int holdingInput = -1;
    int released = 0;
    int sized = 0;

private:
    int make(int position)
    {
        if (items[position])
            return 0;
        items[position] = std::make_unique<QQuickItem>();
        band.fitRow(position, itemHeights.value(position, plan.at(position).height));
        return 1;
    }
};
}

class TestListBand : public QObject
{
    Q_OBJECT
private slots:
    void spansOfAView_data();
    void spansOfAView();
    void aScrollMakesTheViewFirstAndLetsTheFarRowsGo();
    void theCurrentRowAndTheRowWithInputStay();
    void aShorterItemMovesTheRowsBelowAndTheBandFollows();
};

void TestListBand::spansOfAView_data()
{
    QTest::addColumn<int>("scrollY");
    QTest::addColumn<bool>("oneView");
    QTest::addColumn<int>("shownFirst");
    QTest::addColumn<int>("madeFirst");
    QTest::addColumn<int>("madeLast");
    QTest::addColumn<int>("keptFirst");
    // Row i stands at (i - 1) * 20; the root is never in a span.
    QTest::newRow("top") << 0 << false << 1 << 1 << 61 << 0;
    QTest::newRow("middle") << 20000 << false << 1001 << 971 << 1061 << 941;
    QTest::newRow("one view at once") << 20000 << true << 1001 << 1001 << 1031 << 941;
}

void TestListBand::spansOfAView()
{
    QFETCH(int, scrollY);
    QFETCH(bool, oneView);
    StubScene scene(5000);
    scene.band.setOneViewAtOnce(oneView);
    const ListBand::Spans spans = scene.band.spansAround(scrollY, kView);
    QTEST(spans.shown.first, "shownFirst");
    QCOMPARE(spans.shown.last, spans.shown.first + kView / kRowHeight);
    QTEST(spans.made.first, "madeFirst");
    QTEST(spans.made.last, "madeLast");
    QTEST(spans.kept.first, "keptFirst");
    // Three views below the view's top are kept.
    QCOMPARE(spans.kept.last, scrollY / kRowHeight + 3 * kView / kRowHeight + 1);
}

void TestListBand::aScrollMakesTheViewFirstAndLetsTheFarRowsGo()
{
    StubScene scene(5000);
    scene.band.keep(0, kView, false);
    QCOMPARE(scene.madeRange(), qMakePair(1, 61));
    // The frame that moves makes the view's rows only, and lets the rows
    // near the top go.
    scene.band.keep(20000, kView, false);
    QCOMPARE(scene.madeRange(), qMakePair(1001, 1031));
    QCOMPARE(scene.released, 60);
    // The next frame at the same place adds the margin.
    scene.band.keep(20000, kView, false);
    QCOMPARE(scene.madeRange(), qMakePair(971, 1061));
    QCOMPARE(scene.bandRowsMade(), 90);
    QCOMPARE(scene.released, 60);
    // A whole band is made at once though the view moved.
    scene.band.keep(40000, kView, true);
    QCOMPARE(scene.madeRange(), qMakePair(1971, 2061));
}

void TestListBand::theCurrentRowAndTheRowWithInputStay()
{
    StubScene scene(5000);
    scene.band.keep(0, kView, true);
    scene.current = 3;
    scene.holdingInput = 7;
    scene.band.keep(20000, kView, true);
    QVERIFY(scene.bandRowAt(3));
    QVERIFY(scene.bandRowAt(7));
    QVERIFY(!scene.bandRowAt(4));
    QCOMPARE(scene.released, 58);
    // Once neither holds them they go with the next band that moves.
    scene.current = -1;
    scene.holdingInput = -1;
    scene.band.keep(20020, kView, true);
    QVERIFY(!scene.bandRowAt(3));
    QVERIFY(!scene.bandRowAt(7));
}

void TestListBand::aShorterItemMovesTheRowsBelowAndTheBandFollows()
{
    StubScene scene(5000);
    // Rows 2 to 31 come out half as tall as planned: the rows below move
    // up, and the band taken again makes those the corrected plan brings
    // into the margin.
    for (int i = 2; i < 32; ++i)
        scene.itemHeights.insert(i, kRowHeight / 2);
    scene.band.keep(0, kView, true);
    QCOMPARE(scene.plan.at(32).y, kRowHeight + 30 * kRowHeight / 2);
    QCOMPARE(scene.placedFrom.value(0), 3);
    QCOMPARE(scene.madeRange(), qMakePair(1, 76));
    QCOMPARE(scene.madeRange().second, scene.plan.rowsIn(0, 2 * kView).last);
    QCOMPARE(scene.sized, 1);
    // Without another correction the next frame sizes nothing.
    scene.band.keep(0, kView, true);
    QCOMPARE(scene.sized, 1);
    QCOMPARE(scene.released, 0);
}

QTEST_MAIN(TestListBand)
#include "tst_listband.moc"
