// Adding tasks through the list controller on the heavy-user database
// (bench/heavydb.h, 50,000 tasks) plus one project of 3,000 tasks:
// - the new-task command in the Inbox and in the big project: insert,
//   change-log row, scene reload and selection;
// - a quick list of 200 lines into the Inbox, written in one transaction
//   and followed by one reload of the shown Inbox;
// - 500 tasks of a multiple selection dropped on a date bar of Next
//   Actions: the writes, change-log rows and 500 undo records (the reload
//   10 ms later is the ordinary list reload and is not timed).
// The scene controller builds no scene (start-up is not finished).

#include "bench/benchrun.h"
#include "bench/heavylists.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/undoredoobject.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>

#include <benchmark/benchmark.h>

namespace {

using HeavyLists::kBigProject;

QSqlDatabase heavyDatabase()
{
    return HeavyLists::database();
}

void choose(AIActionDockWidget &list, const QString &uid)
{
    HeavyLists::choose(list, uid);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_AddNewItem(benchmark::State &state, const QString &uid)
{
    QObject owner;
    auto *list = new AIActionDockWidget(heavyDatabase(), &owner);
    choose(*list, uid);
    for (auto _ : state) {
        const QString added = list->addNewItem(-1, -1, false);
        benchmark::DoNotOptimize(added);
    }
    state.counters["rows"] = list->model()->rowCount();
}

void BM_QuickList200(benchmark::State &state)
{
    QObject owner;
    auto *list = new AIActionDockWidget(heavyDatabase(), &owner);
    choose(*list, SpecialLists::GlobalInbox);
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Quick line %1").arg(i);
    const QString text = lines.join(QLatin1Char('\n'));
    for (auto _ : state) {
        list->addNewQuickList(SpecialLists::GlobalInbox, text);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_DateBarDrop500(benchmark::State &state)
{
    QObject owner;
    auto *list = new AIActionDockWidget(heavyDatabase(), &owner);
    choose(*list, SpecialLists::InternalReviewNextSteps);
    QMimeData mime;
    mime.setData(QStringLiteral("kd-action"), "move");
    mime.setData(QStringLiteral("kd-uidcount"), "500");
    for (int i = 0; i < 500; ++i)
        mime.setData(QStringLiteral("kd-uid-%1").arg(i), QStringLiteral("big-%1").arg(i * 4).toUtf8());
    QSignalSpy records(list, &AIActionDockWidget::undoableActionTriggered);
    int bar = 0;
    for (auto _ : state) {
        // A different bar each time, so every task really changes.
        state.PauseTiming();
        list->mapWidget()->setPickerbarSelection(bar++ % 4);
        records.clear();
        state.ResumeTiming();
        QDropEvent event(QPointF(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        list->moveDropItemToDateSegment(&event, 0);
        state.PauseTiming();
        state.counters["undoRecords"] = records.size();
        for (const QList<QVariant> &record : records)
            delete record.at(0).value<UndoRedoObject *>();
        // The reload the drop schedules.
        QSignalSpy models(list, &AIActionDockWidget::actionModelChanged);
        models.wait(1000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

}

BENCHMARK_CAPTURE(BM_AddNewItem, Inbox, SpecialLists::GlobalInbox)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AddNewItem, Project3000, kBigProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickList200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DateBarDrop500)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchRun::isolate("offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    qRegisterMetaType<ActionModel *>();
    qRegisterMetaType<UndoRedoObject *>();
    heavyDatabase();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
