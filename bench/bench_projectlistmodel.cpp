// The library trees of a heavy user (bench/heavydb.h: 1,500 projects, 300
// contexts, 50,000 tasks, 120,000 context links) on SQLite: full reloads of
// each tree, a search, the whole-tree recount and one row's count.

#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "data/db/dbhandler.h"
#include "data/library/projectlistmodel.h"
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

QSqlDatabase heavyDatabase()
{
    static QTemporaryDir dir;
    static QSqlDatabase db = [] {
        QSqlDatabase opened = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
        opened.setDatabaseName(dir.filePath(QStringLiteral("heavy.tdb")));
        DBHandler handler;
        if (!opened.open() || !handler.createSQLiteTablesOnConnection(opened)
            || !handler.preloadTablesOnConnection(opened) || !HeavyUserDatabase::generate(opened, kSeed))
            qFatal("cannot write the heavy-user database");
        return opened;
    }();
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
