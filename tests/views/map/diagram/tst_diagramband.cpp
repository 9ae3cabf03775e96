// A diagram's band on a stub scene, without a window or the controller: the
// places and lines it plans of a model, the areas a view makes and keeps,
// what a scroll makes and lets go, the current node kept, and the plan
// taken again once a node's item came out lower than planned.

#include "data/tasks/actionmodel.h"
#include "views/map/band/rowheight.h"
#include "views/map/diagram/diagramband.h"
#include "views/map/items/sceneitems.h"
#include "views/map/nodelookupcache.h"

#include <QQuickItem>
#include <QStandardItemModel>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
constexpr int kColumns = 50;
constexpr int kWidth = 150;
constexpr int kPlanned = 60;
constexpr int kIndent = 50;
constexpr int kRowSpacing = 40;
const QSize kView(800, 600);

QList<QStandardItem *> modelRow(const QString &uid)
{
    QList<QStandardItem *> cells;
    for (int column = 0; column <= ActionModel::ProjectUIDColumn; ++column)
        cells << new QStandardItem();
    cells[ActionModel::NameColumn]->setText(uid);
    cells[ActionModel::UIDColumn]->setText(uid);
    return cells;
}

// A work breakdown of kColumns columns below the root, each of a task and
// its children; every item made comes out itemHeight high.
class StubScene : public ListBand::Scene, public DiagramBand::Scene
{
public:
    StubScene(int children, ViewStyle style = ViewStyle::WBS)
        : style(style)
    {
        for (int c = 0; c < kColumns; ++c) {
            QList<QStandardItem *> column = modelRow(QStringLiteral("c%1").arg(c));
            for (int i = 0; i < children; ++i)
                column.first()->appendRow(modelRow(QStringLiteral("c%1-%2").arg(c).arg(i)));
            model.appendRow(column);
        }
        rootItem = new QQuickItem(&root);
        rootItem->setObjectName(QStringLiteral("root"));
        rootItem->setHeight(kPlanned);
        rows.madeRows() << rootItem;
        band.plan(rootItem, QStringLiteral("project"), QPoint(0, 0));
    }

    // The list band's side.
    bool showsChildren(const QModelIndex &, const SceneRows::Row &) const override { return true; }
    bool previewsNote(const QModelIndex &, const SceneRows::Row &) const override { return false; }
    std::unique_ptr<NodeLookupCache> makeLookups() override { return nullptr; }
    QQuickItem *makeRow(const SceneRows::Row &row, NodeLookupCache *) override
    {
        auto *item = new QQuickItem(&root);
        item->setPosition(QPointF(row.x, row.y));
        item->setHeight(itemHeight);
        ++made;
        return item;
    }
    void showRowState(QQuickItem *) override {}
    int currentRow() const override { return current; }
    bool holdsInput(QQuickItem *) const override { return false; }
    void frameLeftUnmade() override {}
    void rowsEndAt(int) override {}
    void sizeToRows() override {}
    // The diagram band's side.
    DiagramBand::Measures diagramMeasures() const override
    {
        DiagramBand::Measures m;
        m.style = style;
        m.itemWidth = kWidth;
        m.spacingX = 50;
        m.spacingY = 20;
        m.wbsIndent = kIndent;
        m.wbsRowSpacing = kRowSpacing;
        m.taskHeight = kPlanned;
        m.headerHeight = kPlanned;
        m.taskKind = QStringLiteral("task");
        m.headerKind = QStringLiteral("header");
        return m;
    }
    const QAbstractItemModel *diagramModel() const override { return &model; }
    QQuickItem *makeLine(const SceneRows::Row &) override
    {
        ++linesMade;
        return new QQuickItem(&root);
    }
    void linesReleased(const QList<QQuickItem *> &lines) override { linesLetGo += lines.size(); }
    void diagramPlanned(const DiagramBand::Extent &planned, bool replanned) override
    {
        extent = planned;
        replans += replanned;
    }

    int madeNodes() const { return rows.madeCount() - 1; }
    // Every node of area made.
    bool madeAll(const QRect &area) const
    {
        const QVector<int> in = rows.plan().rowsIn(area);
        return std::all_of(in.cbegin(), in.cend(), [this](int i) { return rows.itemAt(i); });
    }

    ViewStyle style;
    QStandardItemModel model;
    QQuickItem root;
    QQuickItem *rootItem = nullptr;
    SceneItems items{[] { return nullptr; }};
    ListBand rows{*this, items};
    DiagramBand band{*this, rows, items};
    DiagramBand::Extent extent;
    int itemHeight = kPlanned;
    int current = -1;
    int made = 0;
    int linesMade = 0;
    int linesLetGo = 0;
    int replans = 0;
};
}

class TestDiagramBand : public QObject
{
    Q_OBJECT
private slots:
    void aBreakdownPlansColumnsBelowTheCentredRoot();
    void aMindMapPlansLevelsAsColumns();
    void areasOfAView_data();
    void areasOfAView();
    void aScrollMakesTheViewFirstAndLetsTheFarNodesGo();
    void theCurrentNodeStays();
    void aLowerNodeReplansOnceAndTheBandFollows();
    void aListPlannedAfterTheDiagramFitsItsOwnRows();
};

// Each column's task side by side, its children indented below it,
// the lines from the root's bottom centre and from the task's dock.
void TestDiagramBand::aBreakdownPlansColumnsBelowTheCentredRoot()
{
    StubScene scene(3);
    const SceneRows &plan = scene.rows.plan();
    QCOMPARE(plan.count(), 1 + kColumns * 4);
    const SceneRows::Row &second = plan.at(1 + 4);
    QCOMPARE(second.uid, QStringLiteral("c1"));
    // A column with children is an indent wider than its task.
    QCOMPARE(second.x, kWidth + 2 * kIndent);
    const int top = 20 + kPlanned;
    QCOMPARE(second.y, top);
    const SceneRows::Row &child = plan.at(1 + 4 + 2);
    QCOMPARE(child.level, 2);
    QCOMPARE(child.x, second.x + kIndent);
    QCOMPARE(child.y, top + 2 * (kPlanned + kRowSpacing));
    QCOMPARE(child.lineFrom, QPoint(second.x + 16, second.y + kPlanned));
    QCOMPARE(child.lineTo, QPoint(child.x, child.y + kPlanned / 2));
    // The root stands centred over the columns, its item moved there.
    const int right = kColumns * (kWidth + 2 * kIndent);
    QCOMPARE(scene.extent.maxX, right);
    QCOMPARE(plan.at(0).x, right / 2 - kWidth / 2);
    QCOMPARE(scene.rootItem->x(), double(plan.at(0).x));
    QCOMPARE(second.lineFrom, QPoint(right / 2, kPlanned));
    QCOMPARE(second.lineTo, QPoint(second.x + kWidth / 2, top));
    QVERIFY(scene.rows.isPlannedFor(ViewStyle::WBS));
}

void TestDiagramBand::aMindMapPlansLevelsAsColumns()
{
    StubScene scene(2, ViewStyle::MindMap);
    const SceneRows &plan = scene.rows.plan();
    // A task with children shares its row with its first child; a leaf
    // moves the next row down.
    QCOMPARE(plan.at(1).x, kWidth + 50);
    QCOMPARE(plan.at(2).x, 2 * (kWidth + 50));
    QCOMPARE(plan.at(2).y, plan.at(1).y);
    QCOMPARE(plan.at(3).y, plan.at(2).y + kPlanned + 20);
    QCOMPARE(plan.at(4).y, plan.at(3).y + kPlanned + 20);
    QCOMPARE(plan.at(2).lineFrom, QPoint(plan.at(1).x + kWidth, plan.at(1).y + kPlanned / 2));
    QCOMPARE(plan.at(0).x, 0);
}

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
    StubScene scene(1);
    scene.band.setOneViewAtOnce(oneView);
    const DiagramBand::Areas areas = scene.band.areasAround(scroll, kView);
    QCOMPARE(areas.shown, QRect(scroll, kView));
    QTEST(areas.made, "made");
    QTEST(areas.kept, "kept");
}

void TestDiagramBand::aScrollMakesTheViewFirstAndLetsTheFarNodesGo()
{
    StubScene scene(100);
    scene.band.keep(QPoint(0, 0), kView, true);
    const DiagramBand::Areas top = scene.band.areasAround(QPoint(0, 0), kView);
    QVERIFY(scene.madeAll(top.made));
    // The root stands centred over the columns, far from the view.
    QCOMPARE(scene.madeNodes(), scene.rows.plan().rowsIn(top.made).size());
    QCOMPARE(scene.band.linesMade(), scene.rows.plan().linesIn(top.made).size());
    QVERIFY(scene.band.isComplete());
    // The frame that moves makes the view's nodes only and lets the far
    // ones go, with their lines; the next frames add the margin.
    const QPoint far(6000, 3000);
    const DiagramBand::Areas there = scene.band.areasAround(far, kView);
    scene.band.keep(far, kView, false);
    QVERIFY(scene.madeAll(there.shown));
    QVERIFY(!scene.band.isComplete());
    QVERIFY(!scene.rows.itemAt(1));
    QVERIFY(scene.linesLetGo > 0);
    QCOMPARE(scene.linesLetGo, scene.linesMade - scene.band.linesMade());
    for (int frame = 0; frame < 20 && !scene.band.isComplete(); ++frame)
        scene.band.keep(far, kView, false);
    QVERIFY(scene.madeAll(there.made));
    QVERIFY(scene.band.isComplete());
}

void TestDiagramBand::theCurrentNodeStays()
{
    StubScene scene(100);
    scene.band.keep(QPoint(0, 0), kView, true);
    scene.current = 2;
    scene.band.keep(QPoint(6000, 3000), kView, true);
    QVERIFY(scene.rows.itemAt(2));
    QVERIFY(!scene.rows.itemAt(3));
}

void TestDiagramBand::aLowerNodeReplansOnceAndTheBandFollows()
{
    StubScene scene(100);
    // The rows move up: the band taken again makes those that came into it.
    scene.itemHeight = 30;
    scene.band.keep(QPoint(0, 0), kView, true);
    // The first item measured gives every task its height: one plan again,
    // the made nodes moved and the lines made for the new plan.
    QCOMPARE(scene.replans, 1);
    QCOMPARE(scene.band.measuredHeight(QStringLiteral("task")), 30);
    const SceneRows &plan = scene.rows.plan();
    QCOMPARE(plan.at(3).y, plan.at(2).y + 30 + kRowSpacing);
    QCOMPARE(scene.rows.itemAt(3)->y(), double(plan.at(3).y));
    const QRect area = scene.band.areasAround(QPoint(0, 0), kView).made;
    QCOMPARE(scene.band.linesMade(), plan.linesIn(area).size());
    QVERIFY(scene.madeAll(area));
    QVERIFY(scene.band.isComplete());
    // Nothing moved: the next frame makes and plans nothing.
    const int made = scene.made;
    scene.band.keep(QPoint(0, 0), kView, false);
    QCOMPARE(scene.made, made);
    QCOMPARE(scene.replans, 1);
}

// A switch to the list: its lower rows move the rows below them, and no
// diagram is planned again.
void TestDiagramBand::aListPlannedAfterTheDiagramFitsItsOwnRows()
{
    StubScene scene(2);
    scene.band.keep(QPoint(0, 0), kView, true);
    // As a rebuild does: the scene's items go, a new root comes.
    scene.items.retireItems(scene.rows.madeRows());
    scene.rows.madeRows() << new QQuickItem(&scene.root);
    scene.rows.planList(&scene.model, QStringLiteral("root"), QPoint(0, 0), 20, 0,
                        RowHeight(0, QStringLiteral("linux"), 1.0));
    QVERIFY(scene.rows.isPlannedFor(ViewStyle::Tree));
    scene.itemHeight = 30;
    scene.rows.keep(0, kView.height(), true);
    QCOMPARE(scene.replans, 0);
    QVERIFY(!scene.rows.plan().isPlaced());
    QCOMPARE(scene.rows.plan().at(2).y, 30);
    QCOMPARE(scene.rows.itemAt(3)->y(), 60.0);
}

QTEST_MAIN(TestDiagramBand)
#include "tst_diagramband.moc"
