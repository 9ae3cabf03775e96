// The local-network sync server's documents on the heavy user's database:
// - the change document for a partner with 100 rows changed since its push;
// - the first exchange's document, every row, with the memory it takes;
// - a pushed document of 10,000 new tasks applied in one transaction.

#include "bench/heavylists.h"
#include "data/db/syncpartners.h"
#include "sync/syncserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kChangedRows = 100;
const int kPushedRecords = 10000;

QSqlDatabase database()
{
    return HeavyLists::heavyUserDatabase(QStringLiteral("syncserver.tdb"));
}

void BM_ChangeDocumentFor100ChangedRows(benchmark::State &state)
{
    QSqlDatabase db = database();
    const QDateTime push(QDate(2030, 1, 1), QTime(10, 0), Qt::UTC);
    BenchDatabase::exec(db, QStringLiteral("delete from aisync"));
    if (!SyncPartners::complete(db, QStringLiteral("bench"), push))
        state.SkipWithError("no partner");
    BenchDatabase::exec(db, QStringLiteral("delete from aisynclog where dts >= ?"), {SyncPartners::timeText(push)});
    BenchDatabase::exec(db, QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) "
                                           "select uid, ?, ?, ? from aiitems order by id limit ?"),
                        {QStringLiteral("UPDATE"), QStringLiteral("aiitems"), SyncPartners::timeText(push.addSecs(5)),
                         kChangedRows});
    SyncServer server;
    server.setDatabase(db);
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = server.getChangesForSyncPartner(QStringLiteral("bench")).toUtf8().size();
    state.counters["documentBytes"] = double(bytes);
}
BENCHMARK(BM_ChangeDocumentFor100ChangedRows)->Unit(benchmark::kMillisecond);

void BM_FirstExchangeDocument(benchmark::State &state)
{
    QSqlDatabase db = database();
    SyncServer server;
    server.setDatabase(db);
    const qint64 before = BenchDatabase::residentBytes();
    qint64 peak = before;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString document = server.getChangesForSyncPartner(QStringLiteral("new device"));
        bytes = document.toUtf8().size();
        peak = qMax(peak, BenchDatabase::residentBytes());
    }
    state.counters["documentBytes"] = double(bytes);
    state.counters["peakResidentGrowthMB"] = double(peak - before) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FirstExchangeDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

QString pushOfTasks(int run)
{
    QString records;
    for (int i = 0; i < kPushedRecords; ++i)
        records += QStringLiteral("<RECORD uid=\"push-%1-%2\" name=\"Pushed task %2\" aiprojects_uid=\"\" "
                                  "review_dt=\"\" priority=\"1\" flagged=\"0\"/>\n")
                       .arg(run)
                       .arg(i);
    return QStringLiteral("<!DOCTYPE SYNC>\n<SYNC Sender=\"ME\" Version=\"1.1\">\n<INSERT_UPDATE>\n<aiitems>\n")
        + records + QStringLiteral("</aiitems>\n</INSERT_UPDATE>\n</SYNC>\n");
}

void BM_Apply10000PushedRecords(benchmark::State &state)
{
    QSqlDatabase db = database();
    SyncServer server;
    server.setDatabase(db);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString document = pushOfTasks(run++);
        QStringList queue;
        state.ResumeTiming();
        if (server.processPushedSyncDocument(QStringLiteral("bench"), document, &queue,
                                             QDateTime::currentDateTimeUtc())
            != SyncServer::PushOutcome::Applied)
            state.SkipWithError("not applied");
    }
    state.SetItemsProcessed(state.iterations() * kPushedRecords);
}
BENCHMARK(BM_Apply10000PushedRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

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
