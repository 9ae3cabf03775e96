// The list controller on the heavy-user database (bench/heavydb.h, 50,000
// tasks) plus one project of 3,000 tasks: a library choice of the Inbox,
// Next Actions, Today and the big project, from the choice to the model
// handed to the scene controller and the replaced model released. The scene
// controller builds no scene (start-up is not finished), so the figures
// are those of the model and the hand-over. Date lists reload from their
// bar 100 ms after the choice; that wait is not timed, the reload is.
//
// A second benchmark reloads the Inbox 100 times and reports the resident
// memory before and after as counters: released models must not pile up.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/heavylists.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "platform/localzonecache.h"
#include "views/dock/aiactiondockwidget.h"

#include <QApplication>
#include <QSignalSpy>

#include <benchmark/benchmark.h>


namespace {

using HeavyLists::choose;
using HeavyLists::kBigProject;

QSqlDatabase heavyDatabase()
{
    return HeavyLists::database();
}

void releaseReplacedModels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// bar: the date bar the user picks after the choice; -1 keeps the
// preselected one (today); kNoDateList for a list that reloads at once.
const int kNoDateList = -2;

void pickDateBar(AIActionDockWidget &list, int bar)
{
    if (bar < 0)
        return;
    QSignalSpy models(&list, &AIActionDockWidget::actionModelChanged);
    list.mapWidget()->setPickerbarSelection(bar);
    emit list.mapWidget()->reloadByDateBarSelection();
    models.wait(1000);
}

void BM_ChooseList(benchmark::State &state, const QString &uid, int bar)
{
    const bool dateList = bar != kNoDateList;
    QObject owner;
    auto *list = new AIActionDockWidget(heavyDatabase(), &owner);
    choose(*list, QStringLiteral("P0"));
    int rows = 0;
    for (auto _ : state) {
        if (dateList) {
            // The bar chosen and waited for untimed; then its reload.
            state.PauseTiming();
            choose(*list, uid);
            pickDateBar(*list, bar);
            releaseReplacedModels();
            state.ResumeTiming();
            list->reloadAndRebuildFilter();
        } else {
            list->reloadItemsBySelection(uid, ListKind::Project, 0, 0, QString(),
                                         AIActionMapWidget::KD_GroupingStyle_Ungrouped);
        }
        releaseReplacedModels();
        state.PauseTiming();
        rows = list->model()->rowCount();
        // The next choice must build a new model again.
        choose(*list, QStringLiteral("P0"));
        releaseReplacedModels();
        state.ResumeTiming();
    }
    state.counters["topRows"] = rows;
}

void BM_InboxReloadsKeepMemory(benchmark::State &state)
{
    QObject owner;
    auto *list = new AIActionDockWidget(heavyDatabase(), &owner);
    for (auto _ : state) {
        choose(*list, SpecialLists::GlobalInbox);
        releaseReplacedModels();
        const qint64 first = BenchDatabase::residentBytes();
        for (int i = 0; i < 100; ++i) {
            list->reloadWithFilterApplied(true, false);
            releaseReplacedModels();
        }
        const qint64 after = BenchDatabase::residentBytes();
        state.counters["rssFirstMB"] = double(first) / (1024 * 1024);
        state.counters["rssAfter100MB"] = double(after) / (1024 * 1024);
        state.counters["growthMB"] = double(after - first) / (1024 * 1024);
    }
}

}

BENCHMARK_CAPTURE(BM_ChooseList, Inbox, SpecialLists::GlobalInbox, kNoDateList)->Unit(benchmark::kMillisecond);
// Next Actions as it opens (today's bar), on this week's bar and on the
// bar of the coming 14 days.
BENCHMARK_CAPTURE(BM_ChooseList, NextActions, SpecialLists::InternalReviewNextSteps, -1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooseList, NextActionsThisWeek, SpecialLists::InternalReviewNextSteps, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooseList, NextActions14Days, SpecialLists::InternalReviewNextSteps, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooseList, Today, SpecialLists::InternalReviewToday, -1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooseList, Project3000, kBigProject, kNoDateList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxReloadsKeepMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchRun::isolate("offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    LocalZoneCache::install(&app);
    qRegisterMetaType<ActionModel *>();
    heavyDatabase();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
