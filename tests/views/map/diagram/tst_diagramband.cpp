// A diagram's band on a stub scene, without a window or the controller:
// the areas a view makes and keeps, what a scroll makes and lets go, the
// current node kept, and the plan taken again once a node's item came out
// lower than planned.

#include "views/map/diagram/diagramband.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int kColumns = 50;
constexpr int kNodeWidth = 150;
constexpr int kPlanned = 60;
const QSize kView(800, 600);

// A grid of kColumns nodes a row, 200 px apart and 40 px between rows,
// below a root at the top left; an item's height is measured unless the plan already has it.
class StubScene : public DiagramBand::Scene
{
public:
    explicit StubScene(int count)
        : count(count)
    {
        place(kPlanned);
        items.resize(count + 1);
    }

    void place(int height)
    {
        QVector<SceneRows::Row> rows(count + 1);
        rows[0].width = kNodeWidth;
        rows[0].height = height;
        for (int i = 1; i <= count; ++i) {
            rows[i].x = ((i - 1) % kColumns) * 200;
            rows[i].y = 100 + ((i - 1) / kColumns) * (height + 40);
            rows[i].width = kNodeWidth;
            rows[i].height = height;
        }
        plan.place(rows);
    }

    SceneRows &bandPlan() override { return plan; }
    bool makeDiagramNodes(const QVector<int> &shown, const QVector<int> &made, bool whole, bool margin) override
    {
        for (int i : shown)
            make(i);
        if (!whole && !margin)
            return std::all_of(made.cbegin(), made.cend(), [this](int i) { return bool(items[i]); });
        for (int i : made)
            make(i);
        return true;
    }
    void makeDiagramLines(const QVector<int> &) override {}
    QQuickItem *bandRowAt(int position) const override { return items.at(position).get(); }
    int bandCurrentRow() const override { return current; }
    bool bandRowHoldsInput(int) const override { return false; }
    void releaseDiagramItems(const QVector<int> &positions, const QRect &) override
    {
        for (int i : positions)
            items[i].reset();
        released += positions.size();
    }
    bool replanDiagram() override
    {
        ++replans;
        place(band.measuredHeight(QStringLiteral("task")));
        return true;
    }

    int made() const
    {
        return int(std::count_if(items.cbegin(), items.cend(), [](const auto &item) { return bool(item); }));
    }
    // Every node of area made.
    bool madeAll(const QRect &area) const
    {
        const QVector<int> rows = plan.rowsIn(area);
        return std::all_of(rows.cbegin(), rows.cend(), [this](int i) { return i == 0 || items[i]; });
    }

    DiagramBand band{*this};
    SceneRows plan;
    std::vector<std::unique_ptr<QQuickItem>> items;
    int count = 0;
    int itemHeight = kPlanned;
    int current = -1;
    int released = 0;
    int replans = 0;

private:
    void make(int position)
    {
        if (position == 0 || items[position])
            return;
        items[position] = std::make_unique<QQuickItem>();
        band.fitNode(QStringLiteral("task"), plan.at(position).height, itemHeight);
    }
};
}

class TestDiagramBand : public QObject
{
    Q_OBJECT
private slots:
    void areasOfAView_data();
    void areasOfAView();
    void aScrollMakesTheViewFirstAndLetsTheFarNodesGo();
    void theCurrentNodeStays();
    void aLowerNodeReplansOnceAndTheBandFollows();
};

void TestDiagramBand::areasOfAView_data()
{
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<bool>("oneView");
    QTest::addColumn<QRect>("made");
    QTest::addColumn<QRect>("kept");
    QTest::newRow("top left") << QPoint(0, 0) << false << QRect(-800, -600, 2400, 1800)
                              << QRect(-1600, -1200, 4800, 3600);
    QTest::newRow("one view at once") << QPoint(1000, 500) << true << QRect(1000, 500, 800, 600)
                                      << QRect(-600, -700, 4800, 3600);
}

void TestDiagramBand::areasOfAView()
{
    QFETCH(QPoint, scroll);
    QFETCH(bool, oneView);
    StubScene scene(10);
    scene.band.setOneViewAtOnce(oneView);
    const DiagramBand::Areas areas = scene.band.areasAround(scroll, kView);
    QCOMPARE(areas.shown, QRect(scroll, kView));
    QTEST(areas.made, "made");
    QTEST(areas.kept, "kept");
}

void TestDiagramBand::aScrollMakesTheViewFirstAndLetsTheFarNodesGo()
{
    StubScene scene(5000);
    scene.band.keep(QPoint(0, 0), kView, true);
    const DiagramBand::Areas top = scene.band.areasAround(QPoint(0, 0), kView);
    QVERIFY(scene.madeAll(top.made));
    QCOMPARE(scene.made(), scene.plan.rowsIn(top.made).size() - 1);
    QVERIFY(scene.band.isComplete());
    // The frame that moves makes the view's nodes only and lets the far
    // ones go; the next frame adds the margin.
    const QPoint far(4000, 6000);
    const DiagramBand::Areas there = scene.band.areasAround(far, kView);
    scene.band.keep(far, kView, false);
    QVERIFY(scene.madeAll(there.shown));
    QVERIFY(!scene.band.isComplete());
    QVERIFY(scene.released > 0);
    QVERIFY(!scene.bandRowAt(1));
    scene.band.keep(far, kView, false);
    QVERIFY(scene.madeAll(there.made));
    QVERIFY(scene.band.isComplete());
}

void TestDiagramBand::theCurrentNodeStays()
{
    StubScene scene(5000);
    scene.band.keep(QPoint(0, 0), kView, true);
    scene.current = 2;
    scene.band.keep(QPoint(4000, 6000), kView, true);
    QVERIFY(scene.bandRowAt(2));
    QVERIFY(!scene.bandRowAt(3));
}

void TestDiagramBand::aLowerNodeReplansOnceAndTheBandFollows()
{
    StubScene scene(5000);
    // The rows move up: the band taken again makes those that came into it.
    scene.itemHeight = 30;
    scene.band.keep(QPoint(0, 0), kView, true);
    // The first item measured gives every task its height: one plan again.
    QCOMPARE(scene.replans, 1);
    QCOMPARE(scene.band.measuredHeight(QStringLiteral("task")), 30);
    QCOMPARE(scene.plan.at(kColumns + 1).y, 170);
    QVERIFY(scene.madeAll(scene.band.areasAround(QPoint(0, 0), kView).made));
    QVERIFY(scene.band.isComplete());
    // Nothing moved: the next frame makes and plans nothing.
    const int made = scene.made();
    scene.band.keep(QPoint(0, 0), kView, false);
    QCOMPARE(scene.made(), made);
    QCOMPARE(scene.replans, 1);
}

QTEST_MAIN(TestDiagramBand)
#include "tst_diagramband.moc"
