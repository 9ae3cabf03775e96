// Storing the manual order of a 2,000-task list after one task was dragged
// to another place, the way the drop handling does it: every position that
// moves is updated in its row, with its change-log row. SQLite file in a
// temporary folder.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "data/tasks/actionmodel.h"
#include "platform/localzonecache.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kProject = QStringLiteral("ORDERED");
const int kTaskCount = 2000;
const int kSortManually = 5;

QString taskUID(int i)
{
    return QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0'));
}

// One project of 2,000 top-level tasks, each with a stored position.
bool fill(QSqlDatabase db)
{
    bool ok = db.transaction();
    for (int i = 0; ok && i < kTaskCount; ++i) {
        ok = BenchDatabase::exec(db, QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                  {taskUID(i), taskUID(i), kProject})
            && BenchDatabase::exec(db,
                    QStringLiteral("insert into aiitemsorting (uid, aitype, aiprojects_uid, super_uid, itemuid, "
                                   "sorting) values (?, 'P', ?, '', ?, ?)"),
                    {QStringLiteral("S") + taskUID(i), kProject, taskUID(i), i});
    }
    return ok && db.commit();
}

QSqlDatabase database()
{
    return BenchDatabase::master(QStringLiteral("orders.sqlite"), fill);
}

void BM_SaveOrderAfterMove(benchmark::State &state)
{
    ListModelRequest request = BenchDatabase::openList(kProject);
    request.sortOrder = kSortManually;
    request.recentlyCompleted = false;
    const std::unique_ptr<ActionModel> model(request.build(database()));
    if (model->rowCount() != kTaskCount)
        state.SkipWithError("list incomplete");
    int round = 0;
    for (auto _ : state) {
        // A task from near the end goes before one near the start.
        const int moved = kTaskCount - 1 - (round % 100);
        const int reference = round++ % 100;
        model->saveManualSortOrderForTasksIn(QStringLiteral("P"), kProject, QString(), QString(), {taskUID(moved)},
                                             taskUID(reference), 0);
        state.PauseTiming();
        BenchDatabase::exec(database(), QStringLiteral("delete from aisynclog"));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTaskCount);
}
BENCHMARK(BM_SaveOrderAfterMove)->Unit(benchmark::kMillisecond);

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
