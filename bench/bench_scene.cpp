// Node items of a heavy user's list (bench/heavydb.h, 50,000 tasks): making
// and loading 2,000 nodes on the stub documents of the scene tests, with
// the compiled documents and the per-build look-ups cold (a new engine and
// nothing remembered) and warm (the same engine, a build cache filled by an
// earlier pass). Then whole rebuilds of the task map (reloadTaskmap) of the
// Everything list capped at its row limit, in the list and work breakdown
// styles, and a collapse and a Shift-click range in the 10,000-row list
// (the click alone, and with the display pass that tells every node).
// Budgets: a 2,000-row rebuild under 500 ms; collapse and range under
// 100 ms. And the controller's own share of a reset of the shown
// 2,000-row list's model, before the rebuild it asks for.

#include "bench/heavylists.h"
#include "data/tasks/actionmodel.h"
#include "tests/views/scenestage.h"

#include <QElapsedTimer>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {
const int kNodes = 2000;

std::unique_ptr<ActionModel> everythingModel(int limitRows)
{
    return HeavyLists::everything(QStringLiteral("scene.sqlite"), limitRows);
}

// The Everything list of open tasks; its first rows in tree order.
ActionModel *everything()
{
    static std::unique_ptr<ActionModel> model = everythingModel(-1);
    return model.get();
}

// The Everything list capped at limit rows, one model per limit.
ActionModel *everythingCapped(int limit)
{
    static std::map<int, std::unique_ptr<ActionModel>> models;
    std::unique_ptr<ActionModel> &model = models[limit];
    if (!model)
        model = everythingModel(limit);
    return model.get();
}

void collectRows(const ActionModel *model, const QModelIndex &parent, QList<QModelIndex> &rows)
{
    for (int row = 0; row < model->rowCount(parent) && rows.size() < kNodes; ++row) {
        rows << model->index(row, 0, parent);
        collectRows(model, rows.last(), rows);
    }
}

const QList<QModelIndex> &benchRows()
{
    static QList<QModelIndex> rows;
    if (rows.isEmpty())
        collectRows(everything(), QModelIndex(), rows);
    return rows;
}

void makeNodes(AIActionMapWidget &controller)
{
    int y = 0;
    for (const QModelIndex &index : benchRows()) {
        auto value = [&index](int column) { return index.sibling(index.row(), column).data().toString(); };
        QQuickItem *node = controller.createMapNode(index, value(ActionModel::UIDColumn),
                                                    value(ActionModel::ProjectUIDColumn), QString(),
                                                    value(ActionModel::NameColumn), 0, y);
        controller.appendNode(node);
        y += controller.itemHeight();
    }
}

std::unique_ptr<SceneStage> newStage(ViewStyle style, ActionModel *model = nullptr)
{
    auto stage = std::make_unique<SceneStage>();
    if (!stage->load().isEmpty())
        qFatal("stub documents not loaded");
    AIActionMapWidget &controller = *stage->controller;
    controller.setMapStyle(ViewStyle(style), false);
    controller.setCurrentProjectUID(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ListKind::DashboardPanel);
    controller.setReadOnly(false);
    controller.setModel(model ? model : everything());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return stage;
}

void clearScene(AIActionMapWidget &controller)
{
    controller.resetSceneView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_SceneNodesCold(benchmark::State &state)
{
    benchRows();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<SceneStage> stage = newStage(ViewStyle(state.range(0)));
        state.ResumeTiming();
        makeNodes(*stage->controller);
        state.PauseTiming();
        clearScene(*stage->controller);
        stage.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = benchRows().size();
}

void BM_SceneNodesWarm(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = newStage(ViewStyle(state.range(0)));
    AIActionMapWidget &controller = *stage->controller;
    controller.beginBuildLookups();
    makeNodes(controller);
    clearScene(controller);
    for (auto _ : state) {
        makeNodes(controller);
        state.PauseTiming();
        clearScene(controller);
        state.ResumeTiming();
    }
    controller.endBuildLookups();
    state.counters["nodes"] = benchRows().size();
}

// A whole rebuild: reset, build, size and restore, as a reload does.
void BM_ReloadTaskmap(benchmark::State &state)
{
    ActionModel *model = everythingCapped(int(state.range(0)));
    std::unique_ptr<SceneStage> stage = newStage(ViewStyle(state.range(1)), model);
    AIActionMapWidget &controller = *stage->controller;
    for (auto _ : state) {
        controller.reloadTaskmap(true);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["rows"] = model->getItemsUIDListForModel().size();
    state.counters["nodes"] = controller.nodes().size();
}

// The first list row with subtasks shown below it.
QQuickItem *firstParentRow(const AIActionMapWidget &controller)
{
    for (QQuickItem *node : controller.nodes()) {
        if (node->property("itemHasChildren").toBool() && !node->property("itemIsCollapsed").toBool()
            && !node->property("itemUID").toString().startsWith(QLatin1String("INTERNAL")))
            return node;
    }
    return nullptr;
}

void BM_CollapseInLargeList(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = newStage(ViewStyle::Tree, everythingCapped(10000));
    AIActionMapWidget &controller = *stage->controller;
    int removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller.itemsCollapseReset();
        controller.reloadTaskmap(false);
        QQuickItem *parent = firstParentRow(controller);
        if (!parent) {
            state.SkipWithError("no row with subtasks");
            break;
        }
        const QString uid = parent->property("itemUID").toString();
        const QString project = parent->property("itemProjectUID").toString();
        const int before = controller.nodes().size();
        state.ResumeTiming();
        controller.collapseItem(uid, project);
        state.PauseTiming();
        removed = before - controller.nodes().size();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["nodes"] = controller.nodes().size();
    state.counters["removed"] = removed;
}

// The click alone, then the click with the pass that shows the selection
// on every node and in the side bar.
void BM_ShiftClickRangeInLargeList(benchmark::State &state)
{
    const bool withDisplay = state.range(0) != 0;
    std::unique_ptr<SceneStage> stage = newStage(ViewStyle::Tree, everythingCapped(10000));
    AIActionMapWidget &controller = *stage->controller;
    const QList<QQuickItem *> nodes = controller.nodes();
    const QModelIndex first = nodes.value(1)->property("itemModelIndex").value<QModelIndex>();
    const QModelIndex last = nodes.last()->property("itemModelIndex").value<QModelIndex>();
    stage->runDisplaySync();
    for (auto _ : state) {
        state.PauseTiming();
        controller.deselectAll();
        controller.changeSelectionByIndex(QString(), first, 0);
        stage->runDisplaySync();
        state.ResumeTiming();
        controller.changeSelectionByIndex(QString(), last, int(Qt::ShiftModifier));
        if (withDisplay && !stage->runDisplaySync()) {
            state.SkipWithError("no display pass");
            break;
        }
    }
    state.counters["selected"] = controller.selectionCount();
}

// The controller's handling of the model's reset alone: the time between
// a slot connected before the controller's and one connected after it.
// The model's own reload is outside; the list is rebuilt between the runs.
void BM_ModelResetWithRowsShown(benchmark::State &state)
{
    std::unique_ptr<ActionModel> model = everythingModel(kNodes);
    QElapsedTimer clock;
    qint64 handledNs = 0;
    QObject::connect(model.get(), &QAbstractItemModel::modelReset, [&clock] { clock.start(); });
    std::unique_ptr<SceneStage> stage = newStage(ViewStyle::Tree, model.get());
    AIActionMapWidget &controller = *stage->controller;
    QObject::connect(model.get(), &QAbstractItemModel::modelReset,
                     [&clock, &handledNs] { handledNs = clock.nsecsElapsed(); });
    double totalMs = 0;
    for (auto _ : state) {
        // The list plans every row; the node list finishes a build's late
        // rows where it makes them all.
        controller.reloadTaskmap(false);
        if (qMax(controller.rows().count(), controller.nodes().size()) < kNodes / 2) {
            state.SkipWithError("the list was not built");
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        handledNs = 0;
        model->reloadItems();
        state.SetIterationTime(handledNs / 1e9);
        totalMs += handledNs / 1e6;
    }
    state.counters["handled_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = controller.nodes().size();
    controller.setModel(nullptr);
}

// Styles: 2 the list row, 1 the diagram node, 4 the kanban card.
BENCHMARK(BM_SceneNodesCold)->Arg(2)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SceneNodesWarm)->Arg(2)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
// Row limits by style: 2 list, 1 work breakdown.
BENCHMARK(BM_ReloadTaskmap)
    ->ArgsProduct({{1000, 2000, 5000, 10000}, {2, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_CollapseInLargeList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ShiftClickRangeInLargeList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ModelResetWithRowsShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
}

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv);
}
