// Field writes of the task model with their change-log rows: 1,000 single
// writes through setData, a single edit with its change-log and push-queue
// rows as the window makes it, and completing a task with 200 subtasks the
// way the completion command does (collect the branch, complete each task).
// SQLite file in a temporary folder; on PostgreSQL as BenchDatabase says.
// And one edit of a task in the heavy user's database (bench/heavydb.h) with
// its change-log and push-queue rows, the model holding a cloud controller
// signed in to the cloud stand-in, so that the edit also schedules the push
// (which runs outside the timing).

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/heavylists.h"
#include "data/db/syncdispatcher.h"
#include "data/tasks/actionmodel.h"
#include "platform/localzonecache.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/support/cloudstandin.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlDatabase>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kWrites = QStringLiteral("WRITES");
const QString kBranch = QStringLiteral("BRANCH");
const QString kParent = QStringLiteral("PARENT");
const int kWriteCount = 1000;
const int kSubtaskCount = 200;

// One project of 1,000 tasks and one of a task with 200 subtasks (20 of
// them with 9 subtasks of their own).
bool fill(QSqlDatabase db)
{
    bool ok = db.transaction();
    for (int i = 0; ok && i < kWriteCount; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("W%1").arg(i), kWrites, QString());
    ok = ok && BenchDatabase::addTask(db, kParent, kBranch, QString());
    for (int i = 0; ok && i < 20; ++i) {
        const QString child = QStringLiteral("S%1").arg(i);
        ok = BenchDatabase::addTask(db, child, kBranch, kParent);
        for (int j = 0; ok && j < 9; ++j)
            ok = BenchDatabase::addTask(db, QStringLiteral("S%1-%2").arg(i).arg(j), kBranch, child);
    }
    return ok && db.commit();
}

QSqlDatabase database()
{
    return BenchDatabase::master(QStringLiteral("writes.sqlite"), fill);
}

std::unique_ptr<ActionModel> listModel(const QString &project)
{
    ListModelRequest request = BenchDatabase::openList(project);
    request.completedflag = 3;
    request.recentlyCompleted = false;
    return std::unique_ptr<ActionModel>(request.build(database()));
}

void BM_FieldWrites(benchmark::State &state)
{
    auto model = listModel(kWrites);
    QVector<QPersistentModelIndex> cells;
    for (int row = 0; row < model->rowCount(); ++row)
        cells << model->index(row, ActionModel::PriorityColumn);
    if (cells.size() != kWriteCount)
        state.SkipWithError("list incomplete");
    int round = 0;
    for (auto _ : state) {
        // Each round changes every value, so every write logs.
        const int priority = 2 + (round++ % 2);
        for (const QPersistentModelIndex &cell : qAsConst(cells))
            benchmark::DoNotOptimize(model->setData(cell, priority));
    }
    state.SetItemsProcessed(state.iterations() * kWriteCount);
}
BENCHMARK(BM_FieldWrites)->Unit(benchmark::kMillisecond);

// Hears of nothing: the write queues its rows all the same.
struct QuietDispatcher : SyncDispatcher
{
    void changesQueued(const QString &, const QString &, const QStringList &) override {}
};

// One title edit of a shown row, as the inspector hands it over: the
// value, its change-log row and its push-queue row in one transaction.
void BM_SingleEditWithQueue(benchmark::State &state)
{
    auto model = listModel(kWrites);
    QuietDispatcher dispatcher;
    model->setPrivateCloudSyncController(&dispatcher);
    const QPersistentModelIndex cell = model->index(0, ActionModel::NameColumn);
    if (!cell.isValid())
        state.SkipWithError("list incomplete");
    int round = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(model->setData(cell, QStringLiteral("Title %1").arg(round++)));
    if (BenchDatabase::value(database(), QStringLiteral("select count(*) from aisyncdispatch")).toInt() < round)
        state.SkipWithError("no push-queue rows");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SingleEditWithQueue)->Unit(benchmark::kMicrosecond);

void BM_CompleteTaskWithSubtasks(benchmark::State &state)
{
    auto model = listModel(kBranch);
    for (auto _ : state) {
        const QStringList branch = model->getSubtasksUIDListForTaskUID(kParent, QString());
        model->completeItem(kParent, QString());
        for (const QString &uid : branch)
            model->completeItem(uid, QString());
        state.PauseTiming();
        if (branch.size() != kSubtaskCount)
            state.SkipWithError("branch incomplete");
        BenchDatabase::exec(database(), QStringLiteral("update aiitems set completed_dt = null where aiprojects_uid=?"), {kBranch});
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (kSubtaskCount + 1));
}
BENCHMARK(BM_CompleteTaskWithSubtasks)->Unit(benchmark::kMillisecond);

void BM_EditWithPushScheduled(benchmark::State &state)
{
    CloudStandIn standIn;
    standIn.signIn(true);
    KDPrivateCloudSyncController cloud;
    if (!cloud.isSyncConnectionValid())
        state.SkipWithError("no cloud connection");
    // The heavy user's database in place of the small one.
    QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
    const auto model = HeavyLists::everything(QStringLiteral("writes-heavy.tdb"), 2000);
    state.counters["tasks"] =
        BenchDatabase::value(QSqlDatabase::database(QStringLiteral("MASTER")), QStringLiteral("select count(*) from aiitems")).toInt();
    model->setPrivateCloudSyncController(&cloud);
    QVector<QPersistentModelIndex> cells;
    for (int row = 0; row < model->rowCount() && cells.size() < 200; ++row)
        cells << model->index(row, ActionModel::CommentColumn);
    int edit = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model->setData(cells.at(edit % cells.size()), QStringLiteral("edit %1").arg(edit)));
        ++edit;
    }
    // The pushes the edits scheduled, outside the timing and at once.
    const int queued = cloud.syncBacklogCount();
    CloudPace pace;
    pace.stepMs = 0;
    cloud.setPace(pace);
    QDeadlineTimer deadline(60000);
    while (cloud.syncBacklogCount() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    state.counters["queued"] = queued;
    state.counters["pushedAfter"] = queued - cloud.syncBacklogCount();
}
BENCHMARK(BM_EditWithPushScheduled)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    BenchRun::isolate();
    QCoreApplication app(argc, argv);
    LocalZoneCache::install(&app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
