// The list's band on a stub scene, without a window or the controller: the
// plan it takes of a model, which rows a view makes and keeps, what a scroll
// makes and lets go, which rows stay though far, a fold and its unfold, the
// band taken again after an item came out shorter than planned, and page
// steps back to back whose rows take over the items of the rows let go, and
// which of the made rows are drawn.

#include "data/tasks/actionmodel.h"
#include "views/map/band/listband.h"
#include "views/map/band/rowheight.h"
#include "views/map/items/sceneitems.h"
#include "views/map/nodelookupcache.h"

#include <QHash>
#include <QtQuick/private/qquickitem_p.h>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {
const RowHeight kHeights(0, QStringLiteral("linux"), 1.0);
const int kRow = kHeights.of(false);
// Thirty rows a view.
const int kView = 30 * kRow;

// A model's row: its title, kind (empty for a task) and task, as the
// controller's model has them.
QList<QStandardItem *> modelRow(const QString &uid, const QString &type = QString())
{
    QList<QStandardItem *> cells;
    for (int column = 0; column <= ActionModel::ProjectUIDColumn; ++column)
        cells << new QStandardItem();
    cells[ActionModel::NameColumn]->setText(uid);
    cells[ActionModel::TypeColumn]->setText(type);
    cells[ActionModel::UIDColumn]->setText(uid);
    cells[ActionModel::ProjectUIDColumn]->setText(QStringLiteral("project"));
    return cells;
}

// Makes every row as an item of the planned height, unless itemHeights
// says otherwise, named after its task; takes a task's row over on an item
// let go, never a header's; frees nothing itself.
class StubScene : public ListBand::Scene
{
public:
    explicit StubScene(int count = 0)
    {
        for (int i = 1; i <= count; ++i)
            model.appendRow(modelRow(QStringLiteral("t%1").arg(i)));
        band.madeRows() << new QQuickItem(&root);
        band.planList(&model, QStringLiteral("root"), QPoint(0, 0), 20, 0, kHeights);
    }

    bool showsChildren(const QModelIndex &, const SceneRows::Row &row) const override
    {
        return !folded.contains(row.uid);
    }
    bool previewsNote(const QModelIndex &, const SceneRows::Row &row) const override
    {
        return noted.contains(row.uid);
    }
    std::unique_ptr<NodeLookupCache> makeLookups() override { return std::make_unique<NodeLookupCache>(nullptr); }
    QQuickItem *makeRow(const SceneRows::Row &row, NodeLookupCache *) override
    {
        auto *item = new QQuickItem(&root);
        show(item, row);
        ++made;
        return item;
    }
    bool reuseRow(QQuickItem *item, const SceneRows::Row &row, NodeLookupCache *) override
    {
        if (!row.type.isEmpty())
            return false;
        item->setParentItem(&root);
        show(item, row);
        ++reused;
        return true;
    }
    void show(QQuickItem *item, const SceneRows::Row &row)
    {
        item->setObjectName(row.uid);
        item->setPosition(QPointF(row.x, row.y));
        item->setHeight(itemHeights.value(row.uid, row.height));
        ++shown[row.uid];
    }
    void showRowState(QQuickItem *) override {}
    int currentRow() const override { return current; }
    bool holdsInput(QQuickItem *item) const override { return band.positionOf(item) == holdingInput; }
    void frameLeftUnmade() override {}
    void rowsEndAt(int bottom) override { bottoms << bottom; }
    void sizeToRows() override { ++sized; }

    // The rows made, as first and last made position plus one.
    QPair<int, int> madeRange() const
    {
        int first = -1;
        int last = -1;
        for (int i = 1; i < band.madeRows().size(); ++i) {
            if (band.itemAt(i)) {
                first = first < 0 ? i : first;
                last = i + 1;
            }
        }
        return {first, last};
    }
    int released() const { return made + reused - (band.madeCount() - 1); }
    // A scroll step's next frames, until the margin is made.
    void settle(int scrollY)
    {
        for (int frame = 0; frame < 20; ++frame)
            band.keep(scrollY, kView, false);
    }

    QStandardItemModel model;
    QQuickItem root;
    SceneItems items{[] { return nullptr; }};
    ListBand band{*this, items};
    QSet<QString> folded;
    QSet<QString> noted;
    QHash<QString, int> itemHeights;
    QVector<int> bottoms;
    int made = 0;
    int reused = 0;
    // How often each task's row was made or taken over.
    QHash<QString, int> shown;
    int current = -1;
    int holdingInput = -1;
    int sized = 0;
};
}

class TestListBand : public QObject
{
    Q_OBJECT
private slots:
    void aModelsRowsArePlannedLevelByLevel();
    void aFoldLetsTheSubtreeGoAndAnUnfoldPlansItAgain();
    void spansOfAView_data();
    void spansOfAView();
    void aScrollMakesTheViewFirstAndLetsTheFarRowsGo();
    void theCurrentRowAndTheRowWithInputStay();
    void onlyTheRowsInTheWindowAreDrawn();
    void aShorterItemMovesTheRowsBelowAndTheBandFollows();
    void anUnmadeRowTakesItsNewHeightAlone();
    void pageStepsBackToBackMakeEachRowOnceOnTheItemsLetGo();
    void aHeaderIsMadeAfreshAndANewPlanLetsTheSparesGo();
};

// A project header with a noted task and a folded task below it, a task.
void TestListBand::aModelsRowsArePlannedLevelByLevel()
{
    StubScene scene;
    const RowHeight notes(2, QStringLiteral("linux"), 1.0);
    QList<QStandardItem *> header = modelRow(QStringLiteral("h"), QStringLiteral("project"));
    header.first()->appendRow(modelRow(QStringLiteral("a")));
    QList<QStandardItem *> folded = modelRow(QStringLiteral("b"));
    folded.first()->appendRow(modelRow(QStringLiteral("b1")));
    header.first()->appendRow(folded);
    scene.model.appendRow(header);
    scene.model.appendRow(modelRow(QStringLiteral("c")));
    scene.folded << QStringLiteral("b");
    scene.noted << QStringLiteral("a");
    scene.band.planList(&scene.model, QStringLiteral("root"), QPoint(4, 12), 20, 2, notes);

    const SceneRows &plan = scene.band.plan();
    QStringList uids;
    for (int i = 0; i < plan.count(); ++i)
        uids << plan.at(i).uid;
    QCOMPARE(uids, QStringList({"root", "h", "a", "b", "c"}));
    QCOMPARE(plan.at(2).level, 2);
    QCOMPARE(plan.at(2).x, 4 + 2 * 20);
    QCOMPARE(plan.at(1).type, QStringLiteral("project"));
    QVERIFY(plan.at(3).hasChildren && plan.at(3).collapsed);
    QVERIFY(plan.at(1).hasChildren && !plan.at(1).collapsed);
    // Only the row that previews a note is taller; the rows stack 2 apart.
    QCOMPARE(plan.at(2).height, notes.of(true));
    QCOMPARE(plan.at(3).height, notes.of(false));
    QVERIFY(notes.of(true) > notes.of(false));
    QCOMPARE(plan.at(1).y, 12);
    QCOMPARE(plan.at(3).y, plan.at(2).y + notes.of(true) + 2);
    // Every row has its place among the made ones, the root's item first.
    QCOMPARE(scene.band.madeRows().size(), plan.count());
    QCOMPARE(scene.band.madeCount(), 1);
    QVERIFY(scene.band.isPlannedFor(ViewStyle::Tree));
    QVERIFY(!scene.band.isPlannedFor(ViewStyle::MindMap));
}

void TestListBand::aFoldLetsTheSubtreeGoAndAnUnfoldPlansItAgain()
{
    StubScene scene;
    QList<QStandardItem *> parent = modelRow(QStringLiteral("p"));
    for (int i = 0; i < 5; ++i)
        parent.first()->appendRow(modelRow(QStringLiteral("p%1").arg(i)));
    scene.model.appendRow(parent);
    scene.model.appendRow(modelRow(QStringLiteral("after")));
    scene.band.planList(&scene.model, QStringLiteral("root"), QPoint(0, 0), 20, 0, kHeights);
    scene.band.keep(0, kView, true);
    QCOMPARE(scene.band.madeCount(), 8);
    QPointer<QQuickItem> child = scene.band.itemAt(3);
    QQuickItem *after = scene.band.itemAt(7);

    scene.band.foldBelow(1);
    scene.band.rowsMoved(2);
    QCOMPARE(scene.band.plan().count(), 3);
    QVERIFY(scene.band.plan().at(1).collapsed);
    QCOMPARE(scene.band.itemAt(2), after);
    QCOMPARE(after->y(), double(kRow));
    // The folded rows' items leave the scene and are freed.
    QVERIFY(!child->parentItem());
    scene.items.freeRetiredNow();
    QVERIFY(!child);

    QCOMPARE(scene.band.unfoldBelow(1, kHeights), 5);
    scene.band.rowsMoved(7);
    QCOMPARE(scene.band.plan().count(), 8);
    QCOMPARE(scene.band.plan().at(7).uid, QStringLiteral("after"));
    QVERIFY(!scene.band.itemAt(3));
    QCOMPARE(scene.band.itemAt(7), after);
    QCOMPARE(after->y(), double(6 * kRow));
    scene.band.keep(0, kView, true);
    QCOMPARE(scene.band.madeCount(), 8);
}

void TestListBand::spansOfAView_data()
{
    QTest::addColumn<int>("scrollRows");
    QTest::addColumn<bool>("oneView");
    QTest::addColumn<int>("shownFirst");
    QTest::addColumn<int>("madeFirst");
    QTest::addColumn<int>("madeLast");
    QTest::addColumn<int>("keptFirst");
    // Row i stands at (i - 1) rows; the root is never in a span.
    QTest::newRow("top") << 0 << false << 1 << 1 << 61 << 0;
    QTest::newRow("middle") << 1000 << false << 1001 << 971 << 1061 << 941;
    QTest::newRow("one view at once") << 1000 << true << 1001 << 1001 << 1031 << 941;
}

void TestListBand::spansOfAView()
{
    QFETCH(int, scrollRows);
    QFETCH(bool, oneView);
    StubScene scene(5000);
    scene.band.setOneViewAtOnce(oneView);
    const ListBand::Spans spans = scene.band.spansAround(scrollRows * kRow, kView);
    QTEST(spans.shown.first, "shownFirst");
    QCOMPARE(spans.shown.last, spans.shown.first + 30);
    QTEST(spans.made.first, "madeFirst");
    QTEST(spans.made.last, "madeLast");
    QTEST(spans.kept.first, "keptFirst");
    // Three views below the view's top are kept.
    QCOMPARE(spans.kept.last, scrollRows + 3 * 30 + 1);
}

void TestListBand::aScrollMakesTheViewFirstAndLetsTheFarRowsGo()
{
    StubScene scene(5000);
    scene.band.keep(0, kView, true);
    QCOMPARE(scene.madeRange(), qMakePair(1, 61));
    // The frame that moves makes the view's rows only, and lets the rows
    // near the top go.
    scene.band.keep(1000 * kRow, kView, false);
    QCOMPARE(scene.madeRange(), qMakePair(1001, 1031));
    QCOMPARE(scene.released(), 60);
    // The frames at the same place add the margin.
    scene.settle(1000 * kRow);
    QCOMPARE(scene.madeRange(), qMakePair(971, 1061));
    QCOMPARE(scene.band.madeCount(), 91);
    QCOMPARE(scene.released(), 60);
    // A whole band is made at once though the view moved.
    scene.band.keep(2000 * kRow, kView, true);
    QCOMPARE(scene.madeRange(), qMakePair(1971, 2061));
    // The made rows stand at their plan's places.
    QCOMPARE(scene.band.itemAt(2000)->y(), double(1999 * kRow));
    // Rows the view never reached are made on demand, and go with the next
    // band that moves.
    QCOMPARE(scene.band.makeRowAt(4000)->y(), double(3999 * kRow));
    scene.band.keep(2001 * kRow, kView, true);
    QVERIFY(!scene.band.itemAt(4000));
}

void TestListBand::theCurrentRowAndTheRowWithInputStay()
{
    StubScene scene(5000);
    scene.band.keep(0, kView, true);
    scene.current = 3;
    scene.holdingInput = 7;
    scene.band.keep(1000 * kRow, kView, true);
    QVERIFY(scene.band.itemAt(3));
    QVERIFY(scene.band.itemAt(7));
    QVERIFY(!scene.band.itemAt(4));
    QCOMPARE(scene.released(), 58);
    // Once neither holds them they go with the next band that moves.
    scene.current = -1;
    scene.holdingInput = -1;
    scene.band.keep(1001 * kRow, kView, true);
    QVERIFY(!scene.band.itemAt(3));
    QVERIFY(!scene.band.itemAt(7));
}

// The margin's rows are made but not drawn; they are drawn once the window
// reaches them, and a row with input is drawn wherever it is.
void TestListBand::onlyTheRowsInTheWindowAreDrawn()
{
    StubScene scene(200);
    scene.settle(0);
    const auto drawn = [&scene] {
        QVector<int> rows;
        for (int i = 1; i < scene.band.madeRows().size(); ++i) {
            QQuickItem *item = scene.band.itemAt(i);
            if (item && !QQuickItemPrivate::get(item)->culled)
                rows << i;
        }
        return rows;
    };
    const QPair<int, int> made = scene.madeRange();
    QVERIFY(made.second > 35);
    QCOMPARE(drawn().size(), made.second - made.first);

    // The window: half a row above the first, to the middle of row 20.
    scene.band.drawOnlyWithin(-kRow / 2, 19 * kRow + kRow / 2);
    QVector<int> expected;
    for (int i = 1; i <= 20; ++i)
        expected << i;
    QCOMPARE(drawn(), expected);
    QCOMPARE(scene.madeRange(), made);

    scene.holdingInput = 30;
    scene.band.drawOnlyWithin(5 * kRow, 10 * kRow);
    QCOMPARE(drawn(), (QVector<int>{6, 7, 8, 9, 10, 30}));
    scene.holdingInput = -1;
    scene.band.drawOnlyWithin(0, 200 * kRow);
    QCOMPARE(drawn().size(), made.second - made.first);
}

void TestListBand::aShorterItemMovesTheRowsBelowAndTheBandFollows()
{
    StubScene scene(5000);
    // Rows 2 to 31 come out half as tall as planned: the rows below move
    // up, and the band taken again makes those the corrected plan brings
    // into the margin.
    for (int i = 2; i < 32; ++i)
        scene.itemHeights.insert(QStringLiteral("t%1").arg(i), kRow / 2);
    scene.band.keep(0, kView, true);
    const SceneRows &plan = scene.band.plan();
    QCOMPARE(plan.at(32).y, kRow + 30 * (kRow / 2));
    QCOMPARE(scene.band.itemAt(32)->y(), double(plan.at(32).y));
    QCOMPARE(scene.madeRange(), qMakePair(1, 76));
    QCOMPARE(scene.madeRange().second, plan.rowsIn(0, 2 * kView).last);
    QCOMPARE(scene.bottoms.last(), plan.bottom());
    QCOMPARE(scene.sized, 1);
    // Without another correction the next frame sizes nothing.
    scene.band.keep(0, kView, true);
    QCOMPARE(scene.sized, 1);
    QCOMPARE(scene.released(), 0);
}

// A row never made takes a new planned height without an item; the made
// rows below it move.
void TestListBand::anUnmadeRowTakesItsNewHeightAlone()
{
    StubScene scene(5000);
    scene.band.keep(1000 * kRow, kView, true);
    QVERIFY(!scene.band.itemAt(900));
    QVERIFY(scene.band.replanUnmade(900, 3 * kRow));
    QVERIFY(!scene.band.itemAt(900));
    QCOMPARE(scene.band.itemAt(1000)->y(), double(1001 * kRow));
    QVERIFY(scene.band.takeSizePending());
    // The same height again moves nothing.
    QVERIFY(!scene.band.replanUnmade(900, 3 * kRow));
    QVERIFY(!scene.band.takeSizePending());
}

// Twenty pages down, one frame each and none settled in between: the view
// ends exactly twenty pages down, every row on its way was made once, and
// after the first views the rows take over the items the band let go.
void TestListBand::pageStepsBackToBackMakeEachRowOnceOnTheItemsLetGo()
{
    StubScene scene(5000);
    scene.band.keep(0, kView, true);
    const int madeAtStart = scene.made;
    const int pages = 20;
    for (int page = 1; page <= pages; ++page)
        scene.band.keep(page * kView, kView, false);

    const SceneRows &plan = scene.band.plan();
    const SceneRows::Span shown = plan.rowsIn(pages * kView, (pages + 1) * kView);
    QCOMPARE(shown.first, pages * 30 + 1);
    for (int i = shown.first; i < shown.last; ++i) {
        QQuickItem *item = scene.band.itemAt(i);
        QVERIFY2(item, qPrintable(QString::number(i)));
        QCOMPARE(item->objectName(), plan.at(i).uid);
        QCOMPARE(item->y(), double(plan.at(i).y));
        QCOMPARE(item->parentItem(), &scene.root);
    }
    for (auto it = scene.shown.cbegin(); it != scene.shown.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    QCOMPARE(scene.shown.size(), shown.last - 1);
    // A band of five views at most is ever made afresh, not a view a page.
    QVERIFY(scene.reused > 0);
    QVERIFY2(scene.made - madeAtStart <= 5 * 30, qPrintable(QString::number(scene.made - madeAtStart)));
    // A jump leaves items over; once the view rests with its margin made,
    // they go.
    scene.band.keep((pages + 10) * kView, kView, false);
    QVERIFY(scene.band.spareCount() > 0);
    scene.settle((pages + 10) * kView);
    QCOMPARE(scene.band.spareCount(), 0);
}

// Headers hold other values than tasks: their rows are made afresh while
// the tasks' items wait, a header's item is never kept for a task, and a
// new plan lets the waiting items go.
void TestListBand::aHeaderIsMadeAfreshAndANewPlanLetsTheSparesGo()
{
    StubScene scene(100);
    for (int i = 101; i <= 200; ++i)
        scene.model.appendRow(modelRow(QStringLiteral("h%1").arg(i), QStringLiteral("project")));
    scene.band.planList(&scene.model, QStringLiteral("root"), QPoint(0, 0), 20, 0, kHeights);
    scene.band.keep(0, kView, true);
    QPointer<QQuickItem> first = scene.band.itemAt(1);
    scene.band.keep(100 * kRow, kView, false);
    QVERIFY(!scene.band.itemAt(1));
    const int spares = scene.band.spareCount();
    QVERIFY(spares > 0);
    // The spare is out of the scene until it is taken over.
    QVERIFY(first && !first->parentItem());
    QPointer<QQuickItem> header = scene.band.itemAt(101);

    scene.band.keep(170 * kRow, kView, false);
    QCOMPARE(scene.reused, 0);
    QCOMPARE(scene.band.itemAt(171)->objectName(), QStringLiteral("h171"));
    QVERIFY(!scene.band.itemAt(101));
    QVERIFY(scene.band.spareCount() >= spares);
    scene.items.freeRetiredNow();
    QVERIFY(!header);

    scene.band.planList(&scene.model, QStringLiteral("root"), QPoint(0, 0), 20, 0, kHeights);
    QCOMPARE(scene.band.spareCount(), 0);
    scene.items.freeRetiredNow();
    QVERIFY(!first);
}

QTEST_MAIN(TestListBand)
#include "tst_listband.moc"
