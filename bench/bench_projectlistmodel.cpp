// The library trees of a heavy user (bench/heavydb.h: 1,500 projects, 300
// contexts, 50,000 tasks, 120,000 context links): full reloads of each
// tree, a search, the whole-tree recount and one row's count, and the
// library's load after a change and a subtask's tick and its undo, each
// followed by the Completed row's count, on the heavy user's own database
// (seed 7).
// SQLite by default; with TOLLIBAR_BENCH_ENGINE=postgresql and the test
// server's TOLLIBAR_TEST_PG_* variables, on PostgreSQL.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "data/db/dbhandler.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "platform/localzonecache.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const quint32 kSeed = 20240501;
// The heavy user's database of the program's figures (bench/make_heavy_db).
const quint32 kHeavyUserSeed = 7;

// A heavy-user database of the seed in a database of its own, opened under
// the connection name.
QSqlDatabase generatedDatabase(const QString &connection, quint32 seed)
{
    static QTemporaryDir dir;
    QSqlDatabase opened = BenchDatabase::openEmpty(
        connection, QStringLiteral("bench_library_") + connection.toLower().remove(QLatin1Char('-')), dir.path());
    DBHandler handler;
    if (!handler.createSQLiteTablesOnConnection(opened) || !handler.preloadTablesOnConnection(opened)
        || !HeavyUserDatabase::generate(opened, seed) || !BenchDatabase::readyForReads(opened))
        qFatal("cannot write the heavy-user database of seed %u", seed);
    return opened;
}

QSqlDatabase heavyDatabase()
{
    static QSqlDatabase db = generatedDatabase(QStringLiteral("MASTER"), kSeed);
    return db;
}

// Made at the first use, so that the benchmarks of the other seed do not wait for it.
QSqlDatabase heavyUserDatabase()
{
    static QSqlDatabase db = generatedDatabase(QStringLiteral("HEAVYUSER"), kHeavyUserSeed);
    return db;
}

// The trees as the scene controller builds them; the project tree with the
// default library sort order (by name) unless manual is asked for.
std::unique_ptr<ProjectListModel> tree(int modelType, int sortOrder = 1, const QString &search = QString())
{
    auto model = std::make_unique<ProjectListModel>(heavyDatabase(), QString(), search, sortOrder, 0, modelType,
                                                    SpecialLists::QuickFlagged, true, false);
    model->setContextSortOrder(6);
    return model;
}

void reload(benchmark::State &state, ProjectListModel &model)
{
    for (auto _ : state)
        model.fullReloadFromDB();
    state.counters["rows"] = model.rowCount();
}

void BM_ProjectTreeReload(benchmark::State &state)
{
    auto model = tree(ProjectListModel::ProjectTree, int(state.range(0)));
    reload(state, *model);
}
BENCHMARK(BM_ProjectTreeReload)->Arg(1)->Arg(0)->ArgName("sortOrder")->Unit(benchmark::kMillisecond);

void BM_FocusTreeReload(benchmark::State &state)
{
    auto model = tree(ProjectListModel::FocusTree, 0);
    reload(state, *model);
}
BENCHMARK(BM_FocusTreeReload)->Unit(benchmark::kMillisecond);

void BM_ContextTreeReload(benchmark::State &state)
{
    auto model = tree(ProjectListModel::ContextTree);
    reload(state, *model);
}
BENCHMARK(BM_ContextTreeReload)->Unit(benchmark::kMillisecond);

void BM_ProjectPickerSearch(benchmark::State &state)
{
    auto model = tree(ProjectListModel::ProjectPicker, 0, QStringLiteral("pro"));
    reload(state, *model);
}
BENCHMARK(BM_ProjectPickerSearch)->Unit(benchmark::kMillisecond);

void BM_RecountAllProjects(benchmark::State &state)
{
    auto model = tree(ProjectListModel::ProjectTree);
    for (auto _ : state)
        model->recountItemsForAllProjects();
    state.counters["rows"] = model->rowCount();
}
BENCHMARK(BM_RecountAllProjects)->Unit(benchmark::kMillisecond);

void BM_RecountAllContexts(benchmark::State &state)
{
    auto model = tree(ProjectListModel::ContextTree);
    for (auto _ : state)
        model->recountItemsForAllContexts();
}
BENCHMARK(BM_RecountAllContexts)->Unit(benchmark::kMillisecond);

void BM_CountOneProject(benchmark::State &state)
{
    auto model = tree(ProjectListModel::ProjectTree);
    const QString uid = model->index(0, ProjectListModel::IDColumn).data().toString();
    for (auto _ : state)
        benchmark::DoNotOptimize(model->countItemsForProject(uid, 0));
}
BENCHMARK(BM_CountOneProject)->Unit(benchmark::kMicrosecond);

// The library as the program loads it after a change: the project tree, then
// the focus tree with its Quick Access (flagged projects), on one connection.
// With "commit" set another connection commits a task edit before each load
// (untimed), so nothing this connection kept still holds; without, the data
// stays as it was between loads.
void BM_LibraryLoad(benchmark::State &state)
{
    const QSqlDatabase db = heavyUserDatabase();
    const auto made = [&db](int modelType) {
        return std::make_unique<ProjectListModel>(db, QString(), QString(), 1, 0, modelType,
                                                  SpecialLists::QuickFlagged, true, false);
    };
    const auto projects = made(ProjectListModel::ProjectTree);
    const auto focus = made(ProjectListModel::FocusTree);
    const bool commit = state.range(0) != 0;
    const QString otherName = QStringLiteral("HEAVYUSER-OTHER");
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db, otherName);
        if (!other.open())
            qFatal("cannot open a second connection");
        QSqlQuery edit(other);
        int priority = 0;
        for (auto _ : state) {
            if (commit) {
                state.PauseTiming();
                priority = 1 - priority;
                if (!edit.prepare(QStringLiteral("update aiitems set priority=? where id=1")))
                    qFatal("cannot prepare the edit");
                edit.addBindValue(priority);
                if (!edit.exec())
                    qFatal("cannot edit a task");
                state.ResumeTiming();
            }
            projects->reloadProjects();
            focus->reloadFocuses();
        }
        state.counters["rows"] = projects->rowCount() + focus->rowCount();
    }
    QSqlDatabase::removeDatabase(otherName);
}
BENCHMARK(BM_LibraryLoad)->Arg(1)->Arg(0)->ArgName("commit")->Unit(benchmark::kMillisecond);

// An open subtask ticked and reopened through its list's model, the
// Completed row counted after each, as the sidebar does after a tick.
void BM_SubtaskTickAndCompletedCount(benchmark::State &state)
{
    const QSqlDatabase db = heavyUserDatabase();
    QSqlQuery find(db);
    if (!find.exec(QStringLiteral("select uid, aiprojects_uid from aiitems where super_uid > '' and "
                                  "completed_dt is null and coalesce(deleted_flag, 0) = 0 order by id limit 1"))
        || !find.next()) {
        state.SkipWithError("no open subtask");
        return;
    }
    const QString subtask = find.value(0).toString();
    const std::unique_ptr<ActionModel> list(BenchDatabase::openList(find.value(1).toString()).build(db));
    find.finish();
    const auto library = std::make_unique<ProjectListModel>(db, QString(), QString(), 1, 0,
                                                            ProjectListModel::ProjectTree, SpecialLists::QuickFlagged,
                                                            true, false);
    const QModelIndex completed = library->indexForUID(SpecialLists::GlobalCompleted);
    library->updateCountForIndex(completed);
    for (auto _ : state) {
        list->completeItem(subtask, QString());
        library->updateCountForIndex(completed);
        list->uncompleteItem(subtask);
        library->updateCountForIndex(completed);
    }
    state.counters["completed"] = completed.sibling(completed.row(), ProjectListModel::CountColumn).data().toInt();
}
BENCHMARK(BM_SubtaskTickAndCompletedCount)->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    BenchRun::isolate();
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    LocalZoneCache::install(&app);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    heavyDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
