// Node items of a heavy user's list (bench/heavydb.h, 50,000 tasks): making
// and loading 2,000 nodes on the stub documents of the scene tests, with
// the compiled documents and the per-build look-ups cold (a new engine and
// nothing remembered) and warm (the same engine, a build cache filled by an
// earlier pass). A 2,000-row rebuild has a budget of 500 ms in all; the
// node items are only part of it.

#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "data/tasks/actionmodel.h"
#include "tests/views/scenestage.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
const quint32 kSeed = 20240501;
const int kNodes = 2000;

bool fill(QSqlDatabase db)
{
    return HeavyUserDatabase::generate(db, kSeed);
}

// The Everything list of open tasks; its first rows in tree order.
ActionModel *everything()
{
    static std::unique_ptr<ActionModel> model = std::make_unique<ActionModel>(
        BenchDatabase::master(QStringLiteral("scene.sqlite"), fill), QStringLiteral("INTERNAL REVIEW EVERYTHING"),
        ActionModel::LoadForDashboardPanel, QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0,
        99, 3, 7, -1, -1, 0, false, QString(), -1, QMap<QString, int>(), 0);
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

std::unique_ptr<SceneStage> newStage(int style)
{
    auto stage = std::make_unique<SceneStage>();
    if (!stage->load().isEmpty())
        qFatal("stub documents not loaded");
    AIActionMapWidget &controller = *stage->controller;
    controller.setMapStyle(AIActionMapWidget::KD_MapStyles(style), false);
    controller.setCurrentProjectUID(QStringLiteral("INTERNAL REVIEW EVERYTHING"), 2);
    controller.setReadOnly(false);
    controller.setModel(everything());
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
        std::unique_ptr<SceneStage> stage = newStage(int(state.range(0)));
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
    std::unique_ptr<SceneStage> stage = newStage(int(state.range(0)));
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

// Styles: 2 the list row, 1 the diagram node, 4 the kanban card.
BENCHMARK(BM_SceneNodesCold)->Arg(2)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SceneNodesWarm)->Arg(2)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
