// The local-network sync server's documents on the heavy user's database:
// - the change document for a partner with 100 rows changed since its push;
// - the first exchange's document, every row, with the memory it takes;
// - a pushed document of 10,000 new tasks applied in one transaction;
// - a first exchange over loopback: the document written on plain TCP as
//   the server did before it spoke TLS, and the whole start of an exchange
//   with our device (TLS handshake, nonce, proof, document);
// - a push of 100,000 records through the server, with the longest pause
//   of the event loop while it is taken (the window draws in that loop);
// - the heavy user's first sync in one block (the 174,303 records of
//   bench/make_heavy_db's database) from a device process into a new
//   database: the peak memory above idle while it is taken and written,
//   and the time until it is answered.

#include "bench/heavydb.h"
#include "bench/heavylists.h"
#include "bench/processstatus.h"
#include "bench/syncbench.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/syncpartners.h"
#include "sync/syncpartnerkeys.h"
#include "sync/syncserver.h"
#include "tools/syncdevice/syncdevice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

using SyncBench::listenWithPartner;

const int kChangedRows = 100;
const int kPushedRecords = 10000;

QSqlDatabase database()
{
    return HeavyLists::heavyUserDatabase(QStringLiteral("syncserver.tdb"));
}

const int kBlockLimitMs = 600000;

// A database with the tables and built-in rows under the connection name.
QSqlDatabase newDatabase(const QString &connection, const QString &name, const QString &folder)
{
    QSqlDatabase db = BenchDatabase::openEmpty(connection, name, folder);
    DBHandler handler;
    if (!handler.createSQLiteTablesOnConnection(db) || !handler.preloadTablesOnConnection(db))
        qFatal("no tables for %s", qPrintable(name));
    return db;
}

// The heavy user's block of bench/make_heavy_db's database, written to path.
int writeHeavyUserBlock(const QString &folder, const QString &path)
{
    int records = 0;
    {
        QSqlDatabase source = newDatabase(QStringLiteral("HEAVY SOURCE"), QStringLiteral("heavysource"), folder);
        if (!HeavyUserDatabase::generate(source, HeavyUserDatabase::kHeavyUserSeed)
            || !SyncBench::writeBlock(source, path, &records))
            qFatal("no heavy user's block");
        source.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("HEAVY SOURCE"));
    return records;
}

// Registered first: its new database is the server's MASTER connection
// until it ends, when the heavy user's takes its name for the others.
void BM_HeavyUserFirstPushInOneBlock(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString block = folder.filePath(QStringLiteral("block.xml"));
    const int records = writeHeavyUserBlock(folder.path(), block);
    double peakMB = 0;
    double seconds = 0;
    {
        SyncServer server;
        const QByteArray secret = listenWithPartner(
            server, newDatabase(QStringLiteral("MASTER"), QStringLiteral("firstpush"), folder.path()),
            QStringLiteral("heavy device"));
        for (auto _ : state) {
            settled();
            const qint64 idleKiB = statusKiB("VmRSS:");
            if (!resetPeakMemory())
                state.SkipWithError("the peak memory cannot be read");
            QElapsedTimer clock;
            clock.start();
            QProcess device;
            SyncBench::startDevice(device, server, QStringLiteral("heavy device"), secret, block);
            if (!SyncBench::deviceDone(device, kBlockLimitMs))
                state.SkipWithError("the block was not taken");
            seconds = clock.elapsed() / 1000.0;
            peakMB = (statusKiB("VmHWM:") - idleKiB) / 1024.0;
        }
        const int stored = BenchDatabase::value(KDDBHelper::masterDatabase(),
                                                QStringLiteral("select count(*) from aiitemcontext")).toInt();
        if (stored != HeavyUserSizes().contextLinks)
            state.SkipWithError("not every record was stored");
        server.stop();
    }
    KDDBHelper::masterDatabase().close();
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
    state.counters["records"] = records;
    state.counters["blockMB"] = QFileInfo(block).size() / (1024.0 * 1024.0);
    state.counters["peakAboveIdleMB"] = peakMB;
    state.counters["pushSeconds"] = seconds;
}
BENCHMARK(BM_HeavyUserFirstPushInOneBlock)->Unit(benchmark::kMillisecond)->Iterations(1);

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

// The document of a first exchange on a plain loopback connection, read
// by the device up to its end line: what the server did before TLS.
void BM_FirstExchangePlainTcp(benchmark::State &state)
{
    QSqlDatabase db = database();
    BenchDatabase::exec(db, QStringLiteral("delete from aisync"));
    SyncServer builder;
    builder.setDatabase(db);
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost, 0);
    qint64 bytes = 0;
    for (auto _ : state) {
        QTcpSocket device;
        QEventLoop loop;
        QByteArray received;
        QObject::connect(&listener, &QTcpServer::newConnection, &loop, [&] {
            QTcpSocket *served = listener.nextPendingConnection();
            const QString document = builder.getChangesForSyncPartner(QStringLiteral("new device"));
            builder.getAttachmentListForSyncPartner(QStringLiteral("new device"));
            served->write(document.toUtf8() + QByteArrayLiteral("\n-GET SYNC\n"));
        });
        QObject::connect(&device, &QTcpSocket::readyRead, &loop, [&] {
            received += device.readAll();
            if (received.endsWith("-GET SYNC\n"))
                loop.quit();
        });
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        device.connectToHost(QHostAddress::LocalHost, listener.serverPort());
        loop.exec();
        listener.disconnect(&loop);
        bytes = received.size();
    }
    state.counters["documentBytes"] = double(bytes);
}
BENCHMARK(BM_FirstExchangePlainTcp)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same first exchange with the real server and our device: TLS with
// the pinned certificate, the nonce and the proof, then the document.
void BM_FirstExchangeTls(benchmark::State &state)
{
    QSqlDatabase db = database();
    BenchDatabase::exec(db, QStringLiteral("delete from aisync"));
    SyncServer server;
    const QByteArray secret = listenWithPartner(server, db, QStringLiteral("new device"));
    qint64 bytes = 0;
    for (auto _ : state) {
        SyncDevice device;
        if (!device.connectTo(server.serverPort(), server.certificateFingerprint()))
            state.SkipWithError("no TLS connection");
        const QByteArray document = device.getSync(QStringLiteral("new device"), secret);
        if (document.isEmpty())
            state.SkipWithError("refused");
        bytes = document.size();
        state.PauseTiming();
        device.send("-PUSH ATTACHMENTS\n");
        device.waitClosed();
        state.ResumeTiming();
    }
    state.counters["documentBytes"] = double(bytes);
}
BENCHMARK(BM_FirstExchangeTls)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 pushed records through the server; the longest gap between two
// ticks of a 10 ms timer in the same event loop is when the window could
// not draw.
void BM_Push100000RecordsLongestPause(benchmark::State &state)
{
    SyncServer server;
    const QByteArray secret = listenWithPartner(server, database(), QStringLiteral("pusher"));
    double longest = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SyncDevice device;
        device.connectTo(server.serverPort(), server.certificateFingerprint());
        device.getSync(QStringLiteral("pusher"), secret);
        QByteArray push = "+PUSH SYNC\n<SYNC Sender=\"ME\" Version=\"1.1\"><INSERT_UPDATE><aiitems>\n";
        for (int i = 0; i < SyncServer::kPushRecordLimit; ++i)
            push += QStringLiteral("<RECORD uid=\"big-%1-%2\" name=\"Pushed %2\"/>\n").arg(run).arg(i).toUtf8();
        push += "</aiitems></INSERT_UPDATE></SYNC>\n-PUSH SYNC\n";
        ++run;
        QElapsedTimer clock;
        qint64 last = 0;
        QTimer ticks;
        ticks.setInterval(10);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest = qMax(longest, double(clock.elapsed() - last));
            last = clock.elapsed();
        });
        state.ResumeTiming();
        clock.start();
        ticks.start();
        device.send(push);
        if (device.readUntil("-REQUEST ATTACHMENTS", 600000).isEmpty())
            state.SkipWithError("not taken");
        ticks.stop();
        state.PauseTiming();
        device.send("-PUSH ATTACHMENTS\n");
        device.waitClosed();
        state.ResumeTiming();
    }
    state.counters["longestPauseMs"] = longest;
}
BENCHMARK(BM_Push100000RecordsLongestPause)->Unit(benchmark::kMillisecond)->Iterations(1);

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
