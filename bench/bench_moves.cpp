// Moves and drops in the task tree: moving a task with 200 subtasks to
// another project (each task and its change-log row), and a text dropped
// into a manually sorted list of 2,000 tasks (the new task and the list's
// order rewritten). SQLite file in a temporary folder.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "platform/localzonecache.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QSqlDatabase>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Each project constant serves as both uid and name of its row; kParent is a task uid. The fill
// and both benchmarks find their rows by these values alone.
const QString kSource = QStringLiteral("SOURCE");
const QString kTarget = QStringLiteral("TARGET");
const QString kSorted = QStringLiteral("SORTED");
const QString kParent = QStringLiteral("PARENT");
// Must match the branch fill() builds under kParent: 20 children plus 20 * 9 grandchildren make
// 200.
const int kSubtaskCount = 200;
const int kSortedCount = 2000;
const int kManualOrder = 5;

// A task with 200 subtasks (20 with 9 of their own) among 50 others; an
// empty target project; 2,000 tasks in stored manual order.
bool fill(QSqlDatabase db)
{
    // One transaction holds all the inserts. The first failure clears ok, which stops every later
    // insert and skips the commit.
    bool ok = db.transaction();
    for (const QString &project : {kSource, kTarget, kSorted})
        ok = ok && BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {project, project});
    ok = ok && BenchDatabase::addTask(db, kParent, kSource, QString());
    for (int i = 0; ok && i < 20; ++i) {
        // Children are S0 to S19 and their subtasks S0-0 to S19-8, so no uid repeats.
        const QString child = QStringLiteral("S%1").arg(i);
        ok = BenchDatabase::addTask(db, child, kSource, kParent);
        for (int j = 0; ok && j < 9; ++j)
            ok = BenchDatabase::addTask(db, QStringLiteral("S%1-%2").arg(i).arg(j), kSource, child);
    }
    for (int i = 0; ok && i < 50; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("O%1").arg(i), kSource, QString());
    for (int i = 0; ok && i < kSortedCount; ++i) {
        // Padded to four digits, M0000 to M1999; the drop benchmark looks up M1000 by this form.
        const QString uid = QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0'));
        // Each task gets an order row whose position is its index, so M1000 starts at 1000.
        ok = BenchDatabase::addTask(db, uid, kSorted, QString())
            && BenchDatabase::exec(db,
                    QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, super_uid, itemuid, "
                                   "sorting) values (?, 'P', ?, '', ?, ?)"),
                    {QStringLiteral("order-") + uid, kSorted, uid, i});
    }
    return ok && db.commit();
}

QSqlDatabase database()
{
    return BenchDatabase::master(QStringLiteral("moves.sqlite"), fill);
}

std::unique_ptr<ActionModel> listModel(const QString &project, int sortOrder)
{
    ListModelRequest request = BenchDatabase::openList(project);
    request.completedflag = 3;
    request.sortOrder = sortOrder;
    request.recentlyCompleted = false;
    return std::unique_ptr<ActionModel>(request.build(database()));
}

// The list on screen is the task's own; the project picker moves it.
void BM_MoveTaskWith200SubtasksToProject(benchmark::State &state)
{
    auto model = listModel(kSource, 0);
    for (auto _ : state) {
        // Only the parent is named; the returned uids must cover the whole branch, 201 with the
        // parent itself.
        const QStringList moved = KDHelper::moveUIDListToProject({kParent}, kTarget, model.get(), false);
        state.PauseTiming();
        if (moved.size() != kSubtaskCount + 1)
            state.SkipWithError("branch incomplete");
        // The target project starts empty, so every task found there came from this move and can
        // go back to the source.
        BenchDatabase::exec(database(), QStringLiteral("update aiitems set aiprojects_uid=? where aiprojects_uid=?"),
             {kSource, kTarget});
        // The SQL above goes past the model, which has to read its rows again before the next
        // round moves the same branch.
        model->reloadItems();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (kSubtaskCount + 1));
}
BENCHMARK(BM_MoveTaskWith200SubtasksToProject)->Unit(benchmark::kMillisecond);

void BM_TextDropIntoManualList(benchmark::State &state)
{
    auto model = listModel(kSorted, kManualOrder);
    // An error set before the loop keeps it from running an iteration.
    if (model->rowCount() != kSortedCount)
        state.SkipWithError("list incomplete");
    // The event only points to the mime data, so one object outlives the loop and serves every
    // drop.
    QMimeData mime;
    mime.setText(QStringLiteral("Dropped"));
    for (auto _ : state) {
        QDropEvent event(QPointF(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The index is looked up anew each round, since rows are inserted and removed in between;
        // the lookup counts towards the measured time.
        const QModelIndex made = KDHelper::processTextDropOnIndex(&event, model->indexForUID(QStringLiteral("M1000")),
                                                                  ActionModel::DroppedOnNodeSegmentOnTop, model.get(),
                                                                  kSorted, ListKind::Project, QDateTime(), QString());
        state.PauseTiming();
        if (!made.isValid())
            state.SkipWithError("no task made");
        // Read before the row is removed below, which would leave the index stale.
        const QString uid = made.sibling(made.row(), ActionModel::UIDColumn).data().toString();
        // Only the dropped task and its own order row are deleted; the other order rows stay as
        // the drop left them.
        BenchDatabase::exec(database(), QStringLiteral("delete from aiitems where uid=?"), {uid});
        BenchDatabase::exec(database(), QStringLiteral("delete from aiitemsorting where itemuid=?"), {uid});
        model->removeRowFromView(made.row(), made.parent());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TextDropIntoManualList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Drop events need a GUI application; no window is shown.
    BenchRun::isolate("offscreen");
    // Qt picks its platform plugin while this object is constructed, so the isolation has to come
    // first.
    QGuiApplication app(argc, argv);
    LocalZoneCache::install(&app);
    // Qt has already taken its own options out of argc and argv; this takes out the benchmark
    // library's.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
