// Edits and keys in a heavy user's task area (bench/heavydb.h, 50,000
// tasks) on the stub documents of the scene tests: one title edit through
// dataChangedByIndex with its change-log row and node refresh, while the
// Everything list is shown as a 2,000-row list; and Down on the last task
// of a 10,000-node list, which wraps to the first task. Budgets: the edit
// under 10 ms, the wrap under 100 ms.

#include "bench/heavylists.h"
#include "data/tasks/actionmodel.h"
#include "tests/views/scenestage.h"

#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// The edits write: a database of their own.
std::unique_ptr<ActionModel> everythingCapped(int limitRows)
{
    return HeavyLists::everything(QStringLiteral("scene_edits.sqlite"), limitRows);
}

std::unique_ptr<SceneStage> listStage(ActionModel *model)
{
    auto stage = std::make_unique<SceneStage>();
    if (!stage->load().isEmpty())
        qFatal("stub documents not loaded");
    AIActionMapWidget &controller = *stage->controller;
    controller.setMapStyle(ViewStyle::Tree, false);
    controller.setCurrentProjectUID(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ListKind::DashboardPanel);
    controller.setReadOnly(false);
    controller.setModel(model);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return stage;
}

QList<QQuickItem *> taskNodes(const AIActionMapWidget &controller)
{
    QList<QQuickItem *> tasks;
    for (QQuickItem *node : controller.nodes()) {
        if (!node->property("itemUID").toString().startsWith(QLatin1String("INTERNAL")))
            tasks << node;
    }
    return tasks;
}

// The task rows of a list of the Everything list capped at limitRows.
struct ShownList
{
    explicit ShownList(int limitRows)
        : model(everythingCapped(limitRows))
        , stage(listStage(model.get()))
        , tasks(taskNodes(*stage->controller))
    {
    }

    std::unique_ptr<ActionModel> model;
    std::unique_ptr<SceneStage> stage;
    QList<QQuickItem *> tasks;
};

QModelIndex indexOf(const QQuickItem *node)
{
    return node->property("itemModelIndex").value<QModelIndex>();
}

void BM_TitleEditInShownList(benchmark::State &state)
{
    ShownList list(2000);
    AIActionMapWidget &controller = *list.stage->controller;
    const QList<QQuickItem *> &tasks = list.tasks;
    if (tasks.isEmpty()) {
        state.SkipWithError("no task rows");
        return;
    }
    int edit = 0;
    for (auto _ : state) {
        QQuickItem *node = tasks.at(edit % tasks.size());
        const QString title = QStringLiteral("Edited title %1").arg(edit++);
        controller.dataChangedByIndex(indexOf(node), QString(), QStringLiteral("name"), title);
    }
    state.counters["nodes"] = controller.nodes().size();
}

void BM_DownWrapsInLargeList(benchmark::State &state)
{
    ShownList list(10000);
    AIActionMapWidget &controller = *list.stage->controller;
    const QList<QQuickItem *> &tasks = list.tasks;
    if (tasks.isEmpty()) {
        state.SkipWithError("no task rows");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        controller.changeSelectionByIndex(QString(), indexOf(tasks.last()), 0);
        state.ResumeTiming();
        controller.keysDownPressed();
    }
    state.counters["nodes"] = controller.nodes().size();
    // After the wrap the search ends on node 1, the first row below the root.
    state.counters["landedOnNode1"] = controller.currentItem() == controller.nodes().value(1) ? 1 : 0;
}

BENCHMARK(BM_TitleEditInShownList)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_DownWrapsInLargeList)->Unit(benchmark::kMillisecond)->Iterations(10);
}

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv);
}
