// The main window controller on the heavy-user database (bench/heavydb.h,
// 50,000 tasks), on a bare window document with the Inbox loaded as after
// start-up. updateAppBadge runs after every date or title edit, so each
// mode (1 today, 2 overdue, 3 Inbox) should stay under 100 ms; the library
// reload with its view options (projects and contexts) under 200 ms.
//
// A list chosen in the library (the Inbox, Next Actions, a project of 3,000
// tasks), its model built, and one undo of a trash record with its log row
// and the reload of that project: under 100 ms each. A new model of that
// project handed to 20 open note windows: under 100 ms.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "bench/barewindow.h"
#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "data/tasks/speciallists.h"
#include "platform/recordingtaskbarsurface.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"
#include "views/undoredoobject.h"
#include "data/tasks/actionmodel.h"

#include <QSignalSpy>

#include <benchmark/benchmark.h>

namespace {
const quint32 kSeed = 20240501;

const QString kBigProject = QStringLiteral("BENCH BIG PROJECT");

bool fillHeavy(QSqlDatabase db)
{
    return HeavyUserDatabase::generate(db, kSeed) && BenchDatabase::addBigProject(db, kBigProject);
}

void releaseReplacedModels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using Window = BareWindow;

Window &window()
{
    return BareWindow::shared();
}

void BM_UpdateAppBadge(benchmark::State &state)
{
    auto *surface = new RecordingTaskbarSurface();
    TaskbarSurface::setInstance(surface);
    PreferencesHandler::storeSetting(QStringLiteral("appIconBadge"), int(state.range(0)));
    Window &w = window();
    for (auto _ : state)
        w.controller.updateAppBadge();
    state.counters["badge"] = surface->counts.value(surface->counts.size() - 1);
}
}

void BM_ReloadLibraryWithViewOptions(benchmark::State &state)
{
    Window &w = window();
    for (auto _ : state)
        w.controller.reloadLibraryWithViewOptions(true, true);
}

// A date list reloads from its bar a moment after the choice: that wait is
// not timed, the reload is (as the list controller benchmark does).
void BM_ProjectSelectionChanged(benchmark::State &state, const QString &uid)
{
    Window &w = window();
    AIActionDockWidget *list = w.controller.listController();
    const QString other = uid == SpecialLists::GlobalInbox ? kBigProject : SpecialLists::GlobalInbox;
    int rows = 0;
    for (auto _ : state) {
        QSignalSpy models(list, &AIActionDockWidget::actionModelChanged);
        w.controller.projectSelectionChanged(QStringLiteral("P"), uid);
        if (models.isEmpty()) {
            state.PauseTiming();
            models.wait(1000);
            releaseReplacedModels();
            state.ResumeTiming();
            list->reloadAndRebuildFilter();
        }
        releaseReplacedModels();
        state.PauseTiming();
        rows = list->model()->rowCount();
        // The next choice must build a new model again.
        w.controller.projectSelectionChanged(QStringLiteral("P"), other);
        releaseReplacedModels();
        state.ResumeTiming();
    }
    state.counters["topRows"] = rows;
}

// A task of the big project goes to the Trash and comes back by Undo; Redo
// (untimed) sends it to the Trash again for the next round.
void BM_UndoTrash(benchmark::State &state)
{
    Window &w = window();
    AIActionDockWidget *list = w.controller.listController();
    w.controller.projectSelectionChanged(QStringLiteral("P"), kBigProject);
    const QString uid = list->model()->index(0, ActionModel::UIDColumn).data().toString();
    list->deleteItemWithUID(uid);
    w.controller.gotNewUndoObject(new UndoRedoObject(UndoRecordKind::Trash, uid, QStringLiteral("deleted_flag"),
                                                     QStringLiteral("0"), QStringLiteral("1"), list));
    for (auto _ : state) {
        w.controller.undo();
        releaseReplacedModels();
        state.PauseTiming();
        w.controller.redo();
        releaseReplacedModels();
        state.ResumeTiming();
    }
}

// Twenty note windows of tasks of the big project follow each new model
// of it; the list rebuild that makes the model is not timed.
void BM_ChangeModelWithNoteWindows(benchmark::State &state)
{
    Window &w = window();
    AIActionDockWidget *list = w.controller.listController();
    w.controller.projectSelectionChanged(QStringLiteral("P"), kBigProject);
    for (int row = 0; row < 20; ++row)
        w.controller.showCommentInspector(list->model()->index(row, ActionModel::UIDColumn).data().toString());
    QObject::disconnect(list, &AIActionDockWidget::actionModelChanged, &w.controller, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        list->reloadWithFilterApplied(true, false);
        releaseReplacedModels();
        state.ResumeTiming();
        w.controller.changeModel(list->model());
    }
    w.controller.closeAllCommentInspectors();
}

BENCHMARK(BM_ReloadLibraryWithViewOptions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProjectSelectionChanged, Inbox, SpecialLists::GlobalInbox)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProjectSelectionChanged, NextActions, SpecialLists::InternalReviewNextSteps)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProjectSelectionChanged, Project3000, kBigProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoTrash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeModelWithNoteWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAppBadge)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BareWindow::runBenchmarks(argc, argv, QStringLiteral("heavy.tdb"), fillHeavy);
}
