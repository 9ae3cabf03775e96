// The top bar in the real main window with the real controllers on the
// heavy-user database (bench/heavydb.h, 50,000 tasks); the scene tests'
// node documents stand in for the task rows. Run under Xvfb with the xcb
// platform, so that frames are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_topbar
//
// Opening the Everything list from the Inbox until the top bar shows its
// title and the frame with the list has been drawn: under 500 ms for 2,000
// rows; the heavy user's list holds every open task (about 14,500), and
// TOLLIBAR_BENCH_TOPBAR_TASKS=2000 runs on a database of that many open
// tasks instead. title_ms is the part until the title shows. One
// scroll step of that list while the band rolls up (the flickable's
// handler, the band's new height and the bars' layout), under 16 ms, one
// frame; the inspector is undocked, as on small screens, so the band rolls.

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "data/tasks/speciallists.h"

#include <QQuickItem>

#include <benchmark/benchmark.h>

namespace {

int openTasksOnly()
{
    return qEnvironmentVariableIntValue("TOLLIBAR_BENCH_TOPBAR_TASKS");
}

bool fillOpenTasks(QSqlDatabase db)
{
    bool ok = db.transaction();
    for (int i = 0; ok && i < openTasksOnly(); ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("BENCH TOPBAR TASK %1").arg(i, 5, 10, QLatin1Char('0')),
                                    SpecialLists::GlobalInbox, QString());
    return db.commit() && ok;
}

struct Window : RealMainWindow
{
    QQuickItem *topBar = item("mapExtTopBar");
    QQuickItem *title = item("mapExtTopBarProjectTitle");

    bool shows(const QString &shownTitle) const { return title->property("text").toString() == shownTitle; }

    // The list chosen in the library until its title shows and is drawn.
    bool open(const QString &uid, const QString &shownTitle)
    {
        controller.goToUID(uid);
        return waitFor([this, &shownTitle] { return shows(shownTitle); }) && nextFrame();
    }
};

Window &window()
{
    static Window *shared = new Window();
    return *shared;
}

void BM_OpenEverything(benchmark::State &state)
{
    Window &w = window();
    double untilTitle = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!w.open(SpecialLists::GlobalInbox, QStringLiteral("Inbox"))) {
            state.SkipWithError("the Inbox did not show");
            break;
        }
        state.ResumeTiming();
        QElapsedTimer title;
        title.start();
        w.controller.goToUID(SpecialLists::InternalReviewEverything);
        const bool shown = waitFor([&w] { return w.shows(QStringLiteral("Everything")); });
        untilTitle += title.nsecsElapsed() / 1e6;
        if (!shown || !w.nextFrame()) {
            state.SkipWithError("the Everything list did not show");
            break;
        }
    }
    state.counters["title_ms"] = benchmark::Counter(untilTitle, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = w.scene()->nodes().size();
}

// Back and forth inside the band's height, so that every step moves it.
void BM_ScrollStepRollingBand(benchmark::State &state)
{
    Window &w = window();
    if (!w.shows(QStringLiteral("Everything")) && !w.open(SpecialLists::InternalReviewEverything, QStringLiteral("Everything"))) {
        state.SkipWithError("the Everything list did not show");
        return;
    }
    w.item("mapLayoutItem")->setProperty("taskDetailsInspectorIsDocked", false);
    QQuickItem *flickable = w.item("flickableItem");
    const int band = w.topBar->property("collapsibleAreaHeight").toInt();
    const int step = 4;
    int offset = 0;
    int direction = 1;
    int rolled = 0;
    flickable->setProperty("contentY", -band);
    w.nextFrame();
    for (auto _ : state) {
        if (offset + direction * step > band || offset + direction * step < 0)
            direction = -direction;
        offset += direction * step;
        flickable->setProperty("contentY", -band + offset);
        rolled += w.topBar->property("collapsibleAreaAdjust").toInt() == offset;
    }
    state.counters["band"] = band;
    state.counters["scale"] = w.topBar->property("pixelScaleFactor").toDouble();
    state.counters["rolled"] = benchmark::Counter(rolled, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = w.scene()->nodes().size();
}

BENCHMARK(BM_OpenEverything)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScrollStepRollingBand)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv, [] {
        QmlTypes::registerAll();
        PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
        if (openTasksOnly() > 0)
            BenchDatabase::master(QStringLiteral("topbar-open.tdb"), fillOpenTasks);
        else
            HeavyLists::heavyUserDatabase(QStringLiteral("topbar.tdb"));
        window();
    });
}
