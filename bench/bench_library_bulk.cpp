// The library's bulk task operations on the heavy-user database
// (bench/heavydb.h, about 35,000 completed tasks) on SQLite: moving every
// completed task to the trash, then emptying the trash (purge, orphan
// attachments, compaction). Each run starts from a fresh copy of the file.

#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "data/db/dbhandler.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/speciallists.h"
#include "platform/localzonecache.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const quint32 kSeed = 20240501;
const QString kConnection = QStringLiteral("MASTER");

// Made on first use and deleted with its contents when the process exits, so pristine.tdb and
// work.tdb last for the whole run and no longer.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The generated file, written once and copied for every run.
QString pristineFile()
{
    // The lambda runs on the first call only, which comes from freshCopy() while the benchmark's
    // timer is paused, so generating the data is never timed.
    static const QString path = [] {
        const QString file = workDir().filePath(QStringLiteral("pristine.tdb"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(file);
            DBHandler handler;
            if (!db.open() || !handler.createSQLiteTablesOnConnection(db) || !handler.preloadTablesOnConnection(db)
                || !HeavyUserDatabase::generate(db, kSeed))
                qFatal("cannot write the heavy-user database");
            db.close();
        }
        // The inner block has ended by now, so its QSqlDatabase handle is gone; Qt warns that a
        // connection is still in use if it is removed while a handle lives.
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        return file;
    }();
    return path;
}

// Puts an untouched copy behind the one connection name. Handles and models from the pass before
// must be gone by then; both benchmarks keep them local to the loop body.
QSqlDatabase freshCopy()
{
    const QString file = workDir().filePath(QStringLiteral("work.tdb"));
    if (QSqlDatabase::contains(kConnection)) {
        QSqlDatabase::database(kConnection).close();
        QSqlDatabase::removeDatabase(kConnection);
    }
    // QFile::copy() does not overwrite, so without this the second copy would fail.
    QFile::remove(file);
    if (!QFile::copy(pristineFile(), file))
        qFatal("cannot copy the heavy-user database");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    db.setDatabaseName(file);
    if (!db.open())
        qFatal("cannot open the copy");
    return db;
}

// The first column of the first row, or -1 when the query fails or gives no row.
int count(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

std::unique_ptr<ProjectListModel> projectTree(QSqlDatabase db)
{
    return std::make_unique<ProjectListModel>(db, QString(), QString(), 1, 99, ProjectListModel::ProjectTree,
                                              SpecialLists::QuickFlagged, true, false);
}

void BM_MoveAllCompletedToTrash(benchmark::State &state)
{
    int moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QSqlDatabase db = freshCopy();
        auto model = projectTree(db);
        // Tasks already in the trash are subtracted afterwards: 200 before and 35,200 after would
        // report 35,000.
        const int before = count(db, QStringLiteral("select count(*) from aiitems where deleted_flag=1"));
        state.ResumeTiming();
        model->moveAllCompletedToTrash();
        state.PauseTiming();
        moved = count(db, QStringLiteral("select count(*) from aiitems where deleted_flag=1")) - before;
        // The timer has to run again before the pass ends, since the next pass and the library's
        // own finish both pause it.
        state.ResumeTiming();
    }
    state.counters["tasks"] = moved;
}
BENCHMARK(BM_MoveAllCompletedToTrash)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EmptyTrashAfterMovingCompleted(benchmark::State &state)
{
    int purged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QSqlDatabase db = freshCopy();
        auto model = projectTree(db);
        // Filling the trash is preparation and stays untimed; only emptyTrash() is measured.
        model->moveAllCompletedToTrash();
        state.ResumeTiming();
        model->emptyTrash();
        state.PauseTiming();
        // Purged tasks are counted as rows still present with deleted_flag 2.
        purged = count(db, QStringLiteral("select count(*) from aiitems where deleted_flag=2"));
        state.ResumeTiming();
    }
    state.counters["tasks"] = purged;
}
BENCHMARK(BM_EmptyTrashAfterMovingCompleted)->Iterations(1)->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    BenchRun::isolate();
    // Qt loads the SQLite driver as a plugin, which needs the application object before any
    // database is opened.
    QCoreApplication app(argc, argv);
    LocalZoneCache::install(&app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
