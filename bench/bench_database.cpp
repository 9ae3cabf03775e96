// Database operations on a heavy user's data: the upgrade of a first-form
// database, the clean-up of the task tree with its compaction and the reset
// (each under 3 s: rare, whole-file), the backup copy of the file (under
// 1 s; it blocks the window by design) and (for information) writing the
// heavy-user database itself.

#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "platform/localzonecache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const quint32 kSeed = 20240501;
const int kTasks = 50000;

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString pathIn(const QString &name)
{
    return workDir().filePath(name);
}

QSqlDatabase openMaster(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
    db.setDatabaseName(path);
    if (!db.open())
        qFatal("cannot open %s", qPrintable(path));
    return db;
}

void closeMaster()
{
    QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
}

// A new SQLite file with the current tables and built-in rows, left open as MASTER.
QSqlDatabase createCurrentDatabase(const QString &path)
{
    QFile::remove(path);
    QSqlDatabase db = openMaster(path);
    DBHandler handler;
    handler.createSQLiteTablesOnConnection(db);
    handler.preloadTablesOnConnection(db);
    return db;
}

const QString &version1Template()
{
    static const QString path = [] {
        const QString file = pathIn(QStringLiteral("version1.tdb"));
        if (!HeavyUserDatabase::writeVersion1Database(file, kTasks, kSeed))
            qFatal("cannot write the version-1 database");
        return file;
    }();
    return path;
}

// The heavy database with some parent links broken the way imports and
// syncs break them: supertasks that are gone, and loops.
const QString &brokenHeavyTemplate()
{
    static const QString path = [] {
        const QString file = pathIn(QStringLiteral("heavy.tdb"));
        {
            QSqlDatabase db = createCurrentDatabase(file);
            if (!HeavyUserDatabase::generate(db, kSeed))
                qFatal("cannot write the heavy database");
            QSqlQuery query(db);
            query.exec(QStringLiteral("update aiitems set super_uid = 'gone ' || uid where id % 997 = 0"));
            query.exec(QStringLiteral("update aiitems set super_uid = uid where id % 1499 = 0"));
            query.exec(QStringLiteral("update aiitems set super_uid = (select b.uid from aiitems b where b.id = "
                                      "aiitems.id + 1) where id % 1777 = 0"));
            query.exec(QStringLiteral("update aiitems set super_uid = (select b.uid from aiitems b where b.id = "
                                      "aiitems.id - 1) where id % 1777 = 1"));
        }
        closeMaster();
        return file;
    }();
    return path;
}

// Runs work on a fresh copy of a template, timing only the work.
template <typename Work>
void onFreshCopy(benchmark::State &state, const QString &templatePath, Work work)
{
    const QString copy = pathIn(QStringLiteral("work.tdb"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(templatePath, copy);
        QSqlDatabase db = openMaster(copy);
        state.ResumeTiming();
        benchmark::DoNotOptimize(work(db));
        state.PauseTiming();
        db = QSqlDatabase();
        closeMaster();
        state.ResumeTiming();
    }
}

void BM_UpgradeVersion1Database(benchmark::State &state)
{
    const QString source = version1Template();
    onFreshCopy(state, source, [](QSqlDatabase db) { return DBHandler().fixupDB(db); });
    state.counters["tasks"] = kTasks;
}

void BM_CleanUpHeavyDatabase(benchmark::State &state)
{
    const QString source = brokenHeavyTemplate();
    onFreshCopy(state, source, [](QSqlDatabase db) { return DBHandler().cleanUpDatabase(db); });
    state.counters["tasks"] = kTasks;
}

void BM_ResetHeavyDatabase(benchmark::State &state)
{
    const QString source = brokenHeavyTemplate();
    onFreshCopy(state, source, [](QSqlDatabase db) { return DBHandler().resetAllTables(db); });
    state.counters["tasks"] = kTasks;
}

// "Backup Now" on the heavy file, each copy into a folder of its own so
// that no copy of the same second is refused.
void BM_BackupHeavyDatabase(benchmark::State &state)
{
    const QString source = brokenHeavyTemplate();
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), source);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = pathIn(QStringLiteral("backups-%1").arg(round++));
        QDir().mkpath(folder);
        settings.setValue(QStringLiteral("prefBackupPath"), folder);
        settings.sync();
        state.ResumeTiming();
        if (!KDDBHelper::backupDatabase())
            state.SkipWithError("the backup was refused");
    }
    state.counters["MB"] = QFile(source).size() / 1e6;
}

void BM_GenerateHeavyDatabase(benchmark::State &state)
{
    const QString path = pathIn(QStringLiteral("generated.tdb"));
    for (auto _ : state) {
        state.PauseTiming();
        QSqlDatabase db = createCurrentDatabase(path);
        state.ResumeTiming();
        benchmark::DoNotOptimize(HeavyUserDatabase::generate(db, kSeed));
        state.PauseTiming();
        db = QSqlDatabase();
        closeMaster();
        state.ResumeTiming();
    }
}

}

BENCHMARK(BM_UpgradeVersion1Database)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CleanUpHeavyDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ResetHeavyDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BackupHeavyDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GenerateHeavyDatabase)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    BenchRun::isolate();
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    LocalZoneCache::install(&app);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
