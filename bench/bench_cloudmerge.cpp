// The full merge of the heavy user's database (bench/heavydb.h) against the
// cloud stand-in on 127.0.0.1 over TLS:
// - queueing the merge: every record of the six core tables behind the
//   queue, until processCloudMergeList returns (the interface waits that
//   long);
// - one task edit with its change-log and push-queue rows while the merged
//   queue drains;
// - the drain rate of the merged queue at a pace of 0 ms, in records per
//   second over a window of 20 s.

#include "bench/cloudbench.h"
#include "bench/heavylists.h"
#include "sync/kdprivatecloudsynccontroller.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using CloudBench::standIn;

const QString kFile = QStringLiteral("cloudmerge.tdb");
const int kDrainWindowMs = 20000;

std::unique_ptr<KDPrivateCloudSyncController> signedInController(QSqlDatabase db, int stepMs)
{
    standIn().signIn(true);
    auto cloud = std::make_unique<KDPrivateCloudSyncController>();
    cloud->setDatabase(db);
    CloudPace pace;
    pace.stepMs = stepMs;
    cloud->setPace(pace);
    return cloud;
}

int count(QSqlDatabase db, const QString &table)
{
    return BenchDatabase::value(db, QStringLiteral("select count(*) from %1").arg(table)).toInt();
}

void runEventsFor(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

void BM_QueueFullMerge(benchmark::State &state)
{
    QSqlDatabase db = HeavyLists::heavyUserDatabase(kFile);
    // The push chain never starts here: only the queueing is measured.
    auto cloud = signedInController(db, 3600 * 1000);
    for (auto _ : state) {
        state.PauseTiming();
        BenchDatabase::exec(db, QStringLiteral("delete from aisyncdispatch"));
        state.ResumeTiming();
        cloud->processCloudMergeList();
    }
    state.counters["queued"] = count(db, QStringLiteral("aisyncdispatch"));
    BenchDatabase::exec(db, QStringLiteral("delete from aisyncdispatch"));
}
BENCHMARK(BM_QueueFullMerge)->Unit(benchmark::kMillisecond)->Iterations(10);

// Between two edits the drain runs for 50 ms, outside the timing.
void BM_TaskEditDuringMergeDrain(benchmark::State &state)
{
    const auto model = HeavyLists::everything(kFile, 2000);
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("MASTER"));
    BenchDatabase::exec(db, QStringLiteral("delete from aisyncdispatch"));
    auto cloud = signedInController(db, 0);
    model->setPrivateCloudSyncController(cloud.get());
    cloud->processCloudMergeList();
    const int merged = cloud->syncBacklogCount();
    QVector<QPersistentModelIndex> cells;
    for (int row = 0; row < model->rowCount() && cells.size() < 200; ++row)
        cells << model->index(row, ActionModel::CommentColumn);
    if (cells.isEmpty())
        state.SkipWithError("list empty");
    const int logRowsBefore = count(db, QStringLiteral("aisynclog"));
    int edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runEventsFor(50);
        state.ResumeTiming();
        benchmark::DoNotOptimize(model->setData(cells.at(edit % cells.size()), QStringLiteral("merge edit %1").arg(edit)));
        ++edit;
    }
    if (count(db, QStringLiteral("aisynclog")) - logRowsBefore < edit)
        state.SkipWithError("an edit wrote no change-log row");
    state.counters["merged"] = merged;
    state.counters["drainedMeanwhile"] = merged + edit - cloud->syncBacklogCount();
    cloud->clearSyncBacklog();
    runEventsFor(300);
}
BENCHMARK(BM_TaskEditDuringMergeDrain)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_MergeDrainRate(benchmark::State &state)
{
    QSqlDatabase db = HeavyLists::heavyUserDatabase(kFile);
    BenchDatabase::exec(db, QStringLiteral("delete from aisyncdispatch"));
    auto cloud = signedInController(db, 0);
    double perSecond = 0;
    for (auto _ : state) {
        cloud->processCloudMergeList();
        const int merged = cloud->syncBacklogCount();
        QElapsedTimer clock;
        clock.start();
        runEventsFor(kDrainWindowMs);
        perSecond = (merged - cloud->syncBacklogCount()) * 1000.0 / clock.elapsed();
        state.counters["merged"] = merged;
    }
    state.counters["recordsPerSecond"] = perSecond;
    cloud->clearSyncBacklog();
    runEventsFor(300);
}
BENCHMARK(BM_MergeDrainRate)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return CloudBench::run(argc, argv);
}
