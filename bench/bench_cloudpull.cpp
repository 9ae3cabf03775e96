// The cloud pull against the cloud stand-in on 127.0.0.1 over TLS, on the
// heavy user's database:
// - one pulled task row applied (presence test, write, commit);
// - a change list of 10,000 entries decoded as the list's reply is;
// - 10,000 changes listed, read and applied at a pace of 0 ms, timed until
//   the run is over. At the program's pace of 200 ms a step the pauses
//   alone take 2,000 s. localMsPerStep is a pull step's local work: the
//   process's CPU time per entry (the step, its read sent, its reply read
//   and applied), the stand-in's own work apart.

#include "bench/cloudbench.h"
#include "bench/heavylists.h"
#include "data/db/arrivingrows.h"
#include "data/values/json.h"
#include "sync/kdprivatecloudsynccontroller.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

using CloudBench::standIn;

const int kEntries = 10000;

QStringList taskUids(QSqlDatabase db, int limit)
{
    QStringList uids;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select uid from aiitems order by id limit ?"));
    query.addBindValue(limit);
    query.exec();
    while (query.next())
        uids << query.value(0).toString();
    return uids;
}

QJsonObject taskRow(const QString &uid, int round)
{
    return {{"uid", uid}, {"name", QStringLiteral("pulled %1").arg(round)}, {"priority", 1 + round % 3},
            {"start_dt", round % 2 ? QString() : QStringLiteral("2026-03-01 09:00:00")}, {"comment", "from elsewhere"}};
}

void BM_ApplyOnePulledTaskRow(benchmark::State &state)
{
    QSqlDatabase db = HeavyLists::heavyUserDatabase(QStringLiteral("cloudpull.tdb"));
    ArrivingRows rows(db, ArrivingRows::cloudRules());
    const QStringList uids = taskUids(db, 1000);
    int round = 0;
    for (auto _ : state) {
        const QString uid = uids.at(round % uids.size());
        QElapsedTimer clock;
        clock.start();
        const ArrivingRows::Result result =
            rows.write(QStringLiteral("aiitems"), {taskRow(uid, round).toVariantMap()});
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (result != ArrivingRows::Result::Written)
            state.SkipWithError("the row was not written");
        ++round;
    }
}
BENCHMARK(BM_ApplyOnePulledTaskRow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(500);

void BM_DecodeChangeListOf10000(benchmark::State &state)
{
    QJsonArray list;
    for (int id = 1; id <= kEntries; ++id)
        list.append(QJsonObject{{"id", id}, {"tablename", "aiitems"}, {"uid", QStringLiteral("T%1").arg(id)},
                                {"syncpartner", "another device"}, {"ownerdbname", ""}, {"changetype", "UPDATE"}});
    const QByteArray body =
        QJsonDocument(QJsonObject{{"success", true}, {"list", list}}).toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        const QVariantList decoded = Json().rawdecode(QString::fromUtf8(body)).value(QStringLiteral("list")).toList();
        if (decoded.size() != kEntries)
            state.SkipWithError("the list did not decode");
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["bytes"] = body.size();
}
BENCHMARK(BM_DecodeChangeListOf10000)->Unit(benchmark::kMillisecond)->Iterations(10);

// CPU seconds of this process so far, its every thread.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

bool waitForRunEnd(KDPrivateCloudSyncController &cloud)
{
    const QDeadlineTimer deadline(300000);
    const auto busy = [&] {
        return cloud.isUpdateOngoing() || cloud.isPullOngoing() || cloud.pullQueueCount() > 0
               || cloud.pendingPullCount() > 0;
    };
    while (busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return !deadline.hasExpired();
}

void BM_Pull10000ChangesOverTls(benchmark::State &state)
{
    QSqlDatabase db = HeavyLists::heavyUserDatabase(QStringLiteral("cloudpull.tdb"));
    const QStringList uids = taskUids(db, kEntries / 2);
    standIn().signIn(true);
    for (int i = 0; i < kEntries; ++i) {
        const QString uid = i < uids.size() ? uids.at(i) : QStringLiteral("BENCH PULLED %1").arg(i);
        standIn().control().putRecord(CloudStandIn::kToken, QStringLiteral("aiitems"), uid, taskRow(uid, i),
                                      QStringLiteral("another device"));
    }
    auto cloud = std::make_unique<KDPrivateCloudSyncController>();
    cloud->setDatabase(db);
    CloudPace pace;
    pace.stepMs = 0;
    cloud->setPace(pace);
    double cpuSeconds = 0;
    for (auto _ : state) {
        cloud->resetLastSyncId();
        const double cpuBefore = processCpuSeconds();
        cloud->processCloudUpdateList();
        if (!waitForRunEnd(*cloud))
            state.SkipWithError("the pull did not end");
        cpuSeconds += processCpuSeconds() - cpuBefore;
    }
    const int stored = QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"))
                           .value(QStringLiteral("prefPrivateCloudLastSyncID")).toInt();
    if (stored != kEntries)
        state.SkipWithError("not every change was applied");
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.counters["pacedSeconds"] = kEntries * CloudPace().stepMs / 1000.0;
    // The stand-in is a process of its own: this is the program's side.
    state.counters["localMsPerStep"] = cpuSeconds * 1000 / (state.iterations() * kEntries);
}
BENCHMARK(BM_Pull10000ChangesOverTls)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return CloudBench::run(argc, argv);
}
