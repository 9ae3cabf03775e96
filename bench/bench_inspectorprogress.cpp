// The task inspector's progress and protection rows in the real main
// window with the real controllers on the heavy-user database
// (bench/heavydb.h, 50,000 tasks) plus a project of one task with 200
// progress entries. Run under Xvfb with the xcb platform, so that frames
// are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_inspectorprogress
//
// The progress row's add steps on that task until the reloaded inspector's
// history holds the new entry and the frame with it is drawn: under
// 100 ms. The authorize pop-over opened by the ribbon's request until it
// shows and is drawn: under 100 ms.

#include "app/preferenceshandler.h"
#include "bench/benchdatabase.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"

#include <QQuickItem>

#include <benchmark/benchmark.h>

namespace {
const QString kProject = QStringLiteral("BENCH PROGRESS PROJECT");
const QString kTask = QStringLiteral("BENCH PROGRESS TASK");
const int kEntries = 200;

bool fill(QSqlDatabase db)
{
    if (!HeavyLists::fillHeavyUser(db) || !db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProject, QStringLiteral("Progress project")})
              && BenchDatabase::addTask(db, kTask, kProject, QString());
    for (int i = 0; ok && i < kEntries; ++i) {
        const QString when = QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC).addSecs(3600 * i)
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
        ok = BenchDatabase::exec(db, QStringLiteral("insert into aiitemprogress (uid, itemuid, processedby, results, "
                                                    "progresspercent, entrydts) values (?, ?, ?, ?, ?, ?)"),
                                 {QStringLiteral("BENCH PROGRESS %1").arg(i, 3, 10, QLatin1Char('0')), kTask,
                                  QStringLiteral("me@example.org"), QStringLiteral("Step %1").arg(i), i % 101, when});
    }
    return db.commit() && ok;
}

struct Window : RealMainWindow
{
    int historyCells() const
    {
        return item("visualProgressRepeater") ? item("visualProgressRepeater")->property("count").toInt() : -1;
    }
};

Window &window()
{
    static Window *shared = new Window();
    return *shared;
}

void BM_AddProgressUntilHistoryDrawn(benchmark::State &state)
{
    Window &w = window();
    if (!w.showInInspector(kProject, kTask)) {
        state.SkipWithError("the inspector did not show the task");
        return;
    }
    QQuickItem *row = w.item("extInspectorProgressInput");
    QQuickItem *note = w.item("extInspectorProgressNotePreview");
    double callMs = 0;
    double shownMs = 0;
    double reloadMs = 0;
    for (auto _ : state) {
        const int before = w.historyCells();
        note->setProperty("text", QStringLiteral("Measured"));
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(row, "addSteps");
        callMs += clock.nsecsElapsed() / 1e6;
        if (!waitFor([&w, before] { return w.historyCells() == before + 1; })) {
            state.SkipWithError("the history did not show the entry");
            break;
        }
        shownMs += clock.nsecsElapsed() / 1e6;
        if (!w.nextFrame()) {
            state.SkipWithError("no frame came");
            break;
        }
        state.PauseTiming();
        QElapsedTimer reload;
        reload.start();
        w.scene()->loadInspectorValues();
        reloadMs += reload.nsecsElapsed() / 1e6;
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["reload_ms"] = benchmark::Counter(reloadMs, benchmark::Counter::kAvgIterations);
    // call_ms: the add steps' own call; shown_ms: until the history holds
    // the entry; the rest is the frame. reload_ms: one more load of the
    // inspector on its own, outside the timing.
    state.counters["call_ms"] = benchmark::Counter(callMs, benchmark::Counter::kAvgIterations);
    state.counters["shown_ms"] = benchmark::Counter(shownMs, benchmark::Counter::kAvgIterations);
    state.counters["entries"] = w.historyCells();
}

void BM_OpenAuthorizePopOver(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *root = w.item("mapLayoutItem");
    QQuickItem *ribbon = w.item("mapExtRibbonBar");
    QQuickItem *picker = w.item("authorizePicker");
    for (auto _ : state) {
        QMetaObject::invokeMethod(ribbon, "showAuthorizePicker");
        if (!waitFor([picker] { return picker->isVisible(); }) || !w.nextFrame()) {
            state.SkipWithError("the pop-over did not show");
            break;
        }
        state.PauseTiming();
        QMetaObject::invokeMethod(root, "hideAllPicker");
        waitFor([picker] { return !picker->isVisible(); });
        w.nextFrame();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AddProgressUntilHistoryDrawn)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenAuthorizePopOver)->Unit(benchmark::kMillisecond)->Iterations(40);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv, [] {
        PreferencesHandler::storeSetting(QStringLiteral("itemUIShowInspectorOnStartup"), 1);
        BenchDatabase::master(QStringLiteral("inspectorrows.tdb"), fill);
        window();
    });
}
