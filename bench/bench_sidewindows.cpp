// The side windows on the heavy-user database (bench/heavydb.h, 50,000
// tasks) plus one project of 3,000 tasks:
// - saving a task note from a note window over the big project's list:
//   the cached edit compared by uid, the note and its rich-text flag in one
//   logged write, and the editor reloaded from the written row;
// - the My Day panel's model of the Today and of the Overdue tab built
//   and handed to the panel (the stand-in documents of the tests).

#include "bench/benchrun.h"
#include "bench/heavylists.h"
#include "data/tasks/actionmodel.h"
#include "views/aicommentinspector.h"
#include "views/kdmydayhandler.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using HeavyLists::kBigProject;

void dropReleased()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_SaveTaskNote(benchmark::State &state)
{
    QObject owner;
    auto *list = new AIActionDockWidget(HeavyLists::database(), &owner);
    HeavyLists::choose(*list, kBigProject);
    dropReleased();
    const QString uid = list->model()->index(10, ActionModel::UIDColumn).data(Qt::EditRole).toString();
    AICommentInspector window;
    window.setModel(list->model());
    window.showForTask(uid, false);
    int edit = 0;
    for (auto _ : state) {
        window.cachedCommentChanged(uid, QStringLiteral("<p>note %1</p>").arg(++edit));
        window.saveCachedUpdate();
    }
    state.counters["rows"] = list->model()->rowCount();
}

void BM_MyDayModel(benchmark::State &state, int tab)
{
    HeavyLists::database();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/myday/QMLUI/MyDay/KDMyDayOverlay.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
    KDMyDayHandler handler;
    handler.setRootObject(root.get());
    root->findChild<QQuickItem *>(QStringLiteral("taskPanel_"))->setProperty("selectedTab", tab);
    for (auto _ : state) {
        handler.updateModelForMyDay();
        state.PauseTiming();
        dropReleased();
        state.ResumeTiming();
    }
    state.counters["rows"] = handler.taskModel()->rowCount();
}

}

BENCHMARK(BM_SaveTaskNote)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MyDayModel, Today, int(KDMyDayHandler::TodayTab))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MyDayModel, Overdue, int(KDMyDayHandler::OverdueTab))->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchRun::isolate("offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    qRegisterMetaType<ActionModel *>();
    HeavyLists::database();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
