// Saving a large project as a template and creating projects from it: one
// project with 2,000 tasks (a quarter of them subtasks), five lanes with
// their order rows and notes, durations and dates on most tasks. The import
// runs into the same database again and again; the copies it made are
// removed between iterations, outside the timing.

#include "bench/benchrun.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "platform/localzonecache.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Divisible by 4 and by kLaneCount, so the task cycles below come out even: 500 subtasks, and 400
// tasks in each of the five lanes.
const int kTaskCount = 2000;
const int kLaneCount = 5;
// The uid must keep its "bench-" prefix, as must those of the lanes, order rows and tasks:
// removeImportedCopies spares rows by that prefix.
const QString kProject = QStringLiteral("bench-project");

bool run(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    return KDDBHelper::runSQLOnDatabase(sql, db, values);
}

// Writes the project, then its lanes, then its tasks, and stops at the first insert that fails. It
// neither begins nor commits a transaction; the caller wraps the whole fill in one.
bool fillProject(QSqlDatabase db)
{
    if (!run(db, QStringLiteral("insert into aiprojects (uid, name, comment, category) values (?, ?, ?, ?)"),
             {kProject, QStringLiteral("Big project"), QStringLiteral("A project with many tasks"), 0}))
        return false;
    for (int i = 0; i < kLaneCount; ++i) {
        const QString lane = QStringLiteral("bench-lane-%1").arg(i);
        // Each lane takes two rows: the lane itself, tied to the project with type "P", and its
        // place in the order, tied with type "L" and sorted by i.
        if (!run(db, QStringLiteral("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET) "
                                    "values (?, ?, ?, ?)"),
                 {lane, QStringLiteral("Lane %1").arg(i), QStringLiteral("P"), kProject})
            || !run(db, QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, ASSOC_TARGET, "
                                       "aikanbanstreams_uid, sorting) values (?, ?, ?, ?, ?)"),
                    {QStringLiteral("bench-order-%1").arg(i), QStringLiteral("L"), kProject, lane, i}))
            return false;
    }
    for (int i = 0; i < kTaskCount; ++i) {
        // Every fourth task goes under the one before it: task 3 under task 2, task 7 under task
        // 6. The parent's index leaves remainder 2, so it is already inserted and is never a
        // subtask itself, which keeps the nesting one level deep.
        const QString parent = i % 4 == 3 ? QStringLiteral("bench-task-%1").arg(i - 1) : QString();
        // Top-level tasks get a null super_uid, not an empty string. Every fifth task has a null
        // duration, the others 30; since the lane also follows i % 5, the tasks without a duration
        // are exactly those of bench-lane-0.
        if (!run(db, QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid, kanban_uid, "
                                    "duration, start_dt, end_dt, comment, priority, flagged) "
                                    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {QStringLiteral("bench-task-%1").arg(i), QStringLiteral("Task %1 of the big project").arg(i),
                  kProject, parent.isEmpty() ? QVariant(QVariant::String) : QVariant(parent),
                  QStringLiteral("bench-lane-%1").arg(i % kLaneCount), i % 5 == 0 ? QVariant(QVariant::Int) : 30,
                  QStringLiteral("2026-06-01 09:00:00 +0000"), QStringLiteral("2026-06-15 17:00:00 +0000"),
                  QStringLiteral("Notes for task %1: what to do, who to ask, where the files are.").arg(i), i % 4,
                  i % 3}))
            return false;
    }
    return true;
}

// MASTER with the big project, for the whole run.
class BenchDatabase
{
public:
    BenchDatabase()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), KDDBHelper::masterConnectionName());
        db.setDatabaseName(m_dir.filePath(QStringLiteral("bench.tdb")));
        DBHandler handler;
        // The order matters: the tables must exist before the built-in rows, and both before the
        // project. The first step that fails ends the chain and leaves m_ready false, which the
        // benchmarks check before they measure.
        m_ready = db.open() && handler.createSQLiteTablesOnConnection(db) && handler.preloadTablesOnConnection(db)
                  && db.transaction() && fillProject(db) && db.commit();
    }

    bool isReady() const { return m_ready; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    // Holds the database and both template files; the folder is deleted with this object.
    QTemporaryDir m_dir;
    bool m_ready = false;
};

BenchDatabase &benchDatabase()
{
    // Built at the first call, which comes from a running benchmark and so after main has made the
    // application object that the SQL driver plugin needs. A namespace-level object would be built
    // too early.
    static BenchDatabase database;
    return database;
}

// Keeps rows whose uid starts with "bench-" or "GLOBAL" and deletes all others from the four
// tables, so each import starts from the same project data.
void removeImportedCopies()
{
    QSqlDatabase db = KDDBHelper::masterDatabase();
    QSqlQuery query(db);
    for (const QString &table : {QStringLiteral("aiprojects"), QStringLiteral("aikanbanstreams"),
                                 QStringLiteral("aiitems"), QStringLiteral("aikanbanstreamsorting")})
        query.exec(QStringLiteral("delete from %1 where uid not like 'bench-%' and uid not like 'GLOBAL%'").arg(table));
    // Emptied too, so that log rows don't pile up from one import to the next.
    query.exec(QStringLiteral("delete from aisynclog"));
    query.exec(QStringLiteral("delete from aisyncdispatch"));
}

void BM_ExportProject2000Tasks(benchmark::State &state)
{
    if (!benchDatabase().isReady()) {
        state.SkipWithError("no benchmark database");
        return;
    }
    const QString target = benchDatabase().path(QStringLiteral("export.ttb"));
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed, so that each export starts without a file at the target path.
        QFile::remove(target);
        state.ResumeTiming();
        if (!DBHandler().exportProjectToTemplateFile(kProject, target)) {
            state.SkipWithError("export failed");
            return;
        }
    }
    state.counters["tasks"] = kTaskCount;
}

void BM_ImportTemplate2000Tasks(benchmark::State &state)
{
    const QString source = benchDatabase().path(QStringLiteral("import.ttb"));
    // The library may call this function several times while it settles the iteration count; the
    // template is exported once and then reused. It has its own file name because the export
    // benchmark deletes its target.
    const bool haveTemplate = QFile::exists(source) || DBHandler().exportProjectToTemplateFile(kProject, source);
    if (!benchDatabase().isReady() || !haveTemplate) {
        state.SkipWithError("no template to import");
        return;
    }
    for (auto _ : state) {
        if (!DBHandler().importProjectFromTemplateFile(QString(), source)) {
            state.SkipWithError("import failed");
            return;
        }
        state.PauseTiming();
        removeImportedCopies();
        state.ResumeTiming();
    }
    state.counters["tasks"] = kTaskCount;
}

}

BENCHMARK(BM_ExportProject2000Tasks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportTemplate2000Tasks)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchRun::isolate();
    // The SQL drivers are plugins, which need an application object.
    QCoreApplication app(argc, argv);
    LocalZoneCache::install(&app);
    benchmark::Initialize(&argc, argv);
    // Initialize has taken its own flags out of argv by now; anything left over is reported and
    // ends the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
