// The cloud push against the cloud stand-in on 127.0.0.1 over TLS:
// - one step of the chain with 170,000 rows queued (every task and context
//   link of the heavy user's database, as a full merge queues them), timed
//   from the step's start until its request is posted: the step's own work;
// - 10,000 changes pushed at a pace of 0 ms, timed until the queue is empty.
//   At the program's pace of 200 ms a step the pauses alone take 2,000 s.

#include "bench/cloudbench.h"
#include "bench/heavylists.h"
#include "data/db/kddbhelper.h"
#include "sync/kdprivatecloudsynccontroller.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using CloudBench::standIn;

const int kQueuedRows = 170000;
const int kPushedChanges = 10000;

std::unique_ptr<KDPrivateCloudSyncController> signedInController(QSqlDatabase db)
{
    standIn().signIn(true);
    auto cloud = std::make_unique<KDPrivateCloudSyncController>();
    cloud->setDatabase(db);
    CloudPace pace;
    pace.stepMs = 0;
    cloud->setPace(pace);
    return cloud;
}

bool queueTable(QSqlDatabase db, const QString &table, int limit)
{
    return BenchDatabase::exec(db, QStringLiteral("insert into aisyncdispatch (action, tablename, uid) "
                                                  "select ?, ?, uid from %1 order by id limit ?").arg(table),
                               {QStringLiteral("UPDATE"), table, limit});
}

int queued(QSqlDatabase db)
{
    return BenchDatabase::value(db, QStringLiteral("select count(*) from aisyncdispatch")).toInt();
}

// Runs the event loop until the chain rests; false after five minutes.
bool waitForRest(KDPrivateCloudSyncController &cloud, int backlog)
{
    const QDeadlineTimer deadline(300000);
    while ((cloud.isPushOngoing() || cloud.syncBacklogCount() > backlog) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return !deadline.hasExpired();
}

void BM_PushStepWith170000Queued(benchmark::State &state)
{
    QSqlDatabase db = HeavyLists::heavyUserDatabase(QStringLiteral("cloudpush.tdb"));
    BenchDatabase::exec(db, QStringLiteral("delete from aisyncdispatch"));
    if (!queueTable(db, QStringLiteral("aiitems"), 50000) || !queueTable(db, QStringLiteral("aiitemcontext"), 120000))
        state.SkipWithError("queue not filled");
    state.counters["queued"] = queued(db);
    auto cloud = signedInController(db);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        cloud->dispatchProcessNextPushRequest();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!waitForRest(*cloud, queued(db) - 1))
            state.SkipWithError("the push did not come back");
    }
}
BENCHMARK(BM_PushStepWith170000Queued)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

void BM_Push10000ChangesOverTls(benchmark::State &state)
{
    QSqlDatabase db = HeavyLists::heavyUserDatabase(QStringLiteral("cloudpush.tdb"));
    auto cloud = signedInController(db);
    for (auto _ : state) {
        state.PauseTiming();
        BenchDatabase::exec(db, QStringLiteral("delete from aisyncdispatch"));
        queueTable(db, QStringLiteral("aiitems"), kPushedChanges);
        standIn().control().clearLog();
        state.ResumeTiming();
        cloud->dispatchProcessNextPushRequest();
        if (!waitForRest(*cloud, 0) || queued(db) != 0)
            state.SkipWithError("the queue did not drain");
    }
    state.SetItemsProcessed(state.iterations() * kPushedChanges);
    state.counters["pacedSeconds"] = kPushedChanges * CloudPace().stepMs / 1000.0;
}
BENCHMARK(BM_Push10000ChangesOverTls)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return CloudBench::run(argc, argv);
}
