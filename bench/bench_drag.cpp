// Dragging over and dropping into a heavy user's task area (bench/heavydb.h,
// 50,000 tasks) on the stub documents of the scene tests. One pointer move
// of a drag (updateDropTargetMarker) over the Everything list shown as a
// 2,000-row list; and a task with 200 subtasks dropped onto a row of
// another project in the same list sorted by hand, which writes the move,
// the subtasks' project and the list's order (the scene's reload, 50 ms
// later, is not part of it); and the list model's reload that the drop's
// slot makes once. Budgets: the move under 2 ms, the drop under 100 ms.

#include "bench/heavylists.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "tests/views/scenestage.h"

#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
const int kRows = 2000;
const int kSubtasks = 200;
const QString kEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
const QString kDragged = QStringLiteral("BENCH DRAGGED");

bool fill(QSqlDatabase db)
{
    if (!HeavyLists::fillHeavyUser(db) || !BenchDatabase::addTask(db, kDragged, QStringLiteral("GLOBAL INBOX"), QString()))
        return false;
    for (int i = 0; i < kSubtasks; ++i) {
        if (!BenchDatabase::addTask(db, QStringLiteral("BENCH DRAGGED SUB %1").arg(i), QStringLiteral("GLOBAL INBOX"), kDragged))
            return false;
    }
    return true;
}

// The drops write: a database of their own.
std::unique_ptr<ActionModel> everything(int sortOrder)
{
    return std::make_unique<ActionModel>(BenchDatabase::master(QStringLiteral("drag.sqlite"), fill), kEverything,
                                         ActionModel::LoadForDashboardPanel, QString(), QDateTime(), QDateTime(), 7,
                                         1, 0, QString(), QString(), sortOrder, 99, 3, 7, -1, -1, 0, false,
                                         QString(), kRows, QMap<QString, int>(), 0);
}

struct ShownList
{
    explicit ShownList(int sortOrder)
        : model(everything(sortOrder))
        , stage(std::make_unique<SceneStage>())
    {
        if (!stage->load().isEmpty())
            qFatal("stub documents not loaded");
        AIActionMapWidget &controller = *stage->controller;
        controller.setMapStyle(AIActionMapWidget::KD_MapStyle_Tree, false);
        controller.setCurrentProjectUID(kEverything, 1);
        controller.setReadOnly(false);
        controller.setModel(model.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The list's hidden root comes first.
        for (QQuickItem *node : controller.nodes().mid(1)) {
            if (!node->property("itemUID").toString().startsWith(QLatin1String("INTERNAL")))
                tasks << node;
        }
    }

    std::unique_ptr<ActionModel> model;
    std::unique_ptr<SceneStage> stage;
    QList<QQuickItem *> tasks;
};

QPoint middleOf(const QQuickItem *node)
{
    return QPoint(int(node->x() + node->width() / 2), int(node->y() + node->height() / 2));
}

void BM_MarkerPerPointerMove(benchmark::State &state)
{
    ShownList list(0);
    AIActionMapWidget &controller = *list.stage->controller;
    if (list.tasks.isEmpty()) {
        state.SkipWithError("no task rows");
        return;
    }
    controller.initDropTargetMarker(0, 0);
    int move = 0;
    for (auto _ : state) {
        // Every move lands on another row, as a pointer sweeping the list.
        const QPoint at = middleOf(list.tasks.at((move++ * 37) % list.tasks.size()));
        controller.updateDropTargetMarker(at.x(), at.y());
    }
    state.counters["nodes"] = controller.nodes().size();
    state.counters["lit"] = controller.dropTargetNode() ? 1 : 0;
}

// Two rows of projects of their own; the dragged task goes back and forth.
void BM_DropSubtreeOnRowOfAnotherProject(benchmark::State &state)
{
    ShownList list(5);
    AIActionMapWidget &controller = *list.stage->controller;
    QList<QQuickItem *> targets;
    for (QQuickItem *node : list.tasks) {
        const QString project = node->property("itemProjectUID").toString();
        // A read-only shared project would refuse the drop.
        if (project.isEmpty() || KDHelper::isProjectReadOnly(list.model.get(), false, project))
            continue;
        if (targets.isEmpty() || targets.first()->property("itemProjectUID") != project)
            targets << node;
        if (targets.size() == 2)
            break;
    }
    if (targets.size() < 2) {
        state.SkipWithError("no rows of two projects");
        return;
    }
    const QStringList targetUIDs{targets.at(0)->property("itemUID").toString(),
                                 targets.at(1)->property("itemUID").toString()};
    int drop = 0;
    int moved = 0;
    for (auto _ : state) {
        // The dropped rows join the list: the target is looked up again.
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QQuickItem *target = controller.nodeForUID(targetUIDs.at(drop++ % 2));
        if (!target) {
            state.SkipWithError("target row gone");
            break;
        }
        const QPoint at(int(target->x()) + 5, int(target->y()) + 1);
        const QString project = target->property("itemProjectUID").toString();
        const QString source = list.model->getProjectUIDForUID(kDragged);
        state.ResumeTiming();
        controller.dropItemOnMap(at.x(), at.y(), nullptr, kDragged, source);
        state.PauseTiming();
        moved += list.model->getProjectUIDForUID(QStringLiteral("BENCH DRAGGED SUB 199")) == project ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["rows"] = list.tasks.size();
    state.counters["subtreesMoved"] = moved;
}

// What the drop's slot includes besides its writes: the shown list's model
// read again after the move, with the list's order stored.
void BM_ListModelReloadAfterDrop(benchmark::State &state)
{
    ShownList list(5);
    QQuickItem *target = list.tasks.value(10);
    if (!target) {
        state.SkipWithError("no task rows");
        return;
    }
    list.stage->controller->dropItemOnMap(int(target->x()) + 5, int(target->y()) + 1, nullptr, kDragged,
                                          list.model->getProjectUIDForUID(kDragged));
    for (auto _ : state)
        list.model->reloadItems();
    state.counters["rows"] = list.model->rowCount();
}

BENCHMARK(BM_MarkerPerPointerMove)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_DropSubtreeOnRowOfAnotherProject)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ListModelReloadAfterDrop)->Unit(benchmark::kMillisecond)->Iterations(5);
}

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv);
}
