// The top bar in the real main window with the real controllers on the
// heavy-user database (bench/heavydb.h, 50,000 tasks); the list rows are
// the program's, the scene tests' node documents stand in for the other
// views' nodes. Run under Xvfb with the xcb platform, so that frames are
// really drawn:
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
//
// A click on the other completion value of the search options panel while
// "Task 1" is searched (some 11,000 of the heavy user's tasks match),
// until the rebuilt result list is drawn: under 500 ms with the row limit
// on (Arg 1); Arg 0 is the same with No Limit, thousands of rows.
// afterDelayMs leaves out the 50 ms the search waits before it runs.

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "data/tasks/speciallists.h"

#include <QQuickItem>
#include <QTest>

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

// A real click at the point of the item, given in parts of its size.
void clickAt(QQuickWindow *window, QQuickItem *item, qreal across = 0.5)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() * across, item->height() / 2)).toPoint());
}

// The click, until a new list is built, shows rows and is drawn.
bool rebuiltAfter(Window &w, QQuickItem *clicked, qreal across = 0.5)
{
    const ActionModel *before = w.scene()->model();
    clickAt(w.window, clicked, across);
    return waitFor([&w, before] { return w.scene()->model() != before && w.scene()->rowsMadeSoFar() > 0; })
           && w.nextFrame();
}

void BM_SearchOptionChange(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *ribbon = w.item("mapExtRibbonBar");
    QQuickItem *panel = w.item("mapExtTopBarSearchOptionsHeader");
    QQuickItem *limit = w.item("filterLimit_");
    // Its two segments, "Open" and "Completed", share its width.
    QQuickItem *completion = w.item("filterForCompletedOptions_");
    const ActionModel *whole = w.scene()->model();
    w.item("searchFieldInputDesktop")->setProperty("text", QStringLiteral("Task 1"));
    if (!waitFor([&w, panel, whole] { return panel->isVisible() && w.scene()->model() != whole; })
        || !w.nextFrame()) {
        state.SkipWithError("the search did not show its options");
        return;
    }
    const bool limited = state.range(0) != 0;
    if (w.topBar->property("filterLimitActive").toBool() != limited && !rebuiltAfter(w, limit)) {
        state.SkipWithError("the row limit did not change");
        return;
    }
    rebuiltAfter(w, completion, 0.25);
    double totalMs = 0;
    int changes = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!rebuiltAfter(w, completion, changes % 2 ? 0.25 : 0.75)) {
            state.SkipWithError("the search was not rebuilt");
            break;
        }
        totalMs += clock.nsecsElapsed() / 1e6;
        ++changes;
    }
    state.counters["rows"] = w.scene()->nodes().size();
    state.counters["afterDelayMs"] = changes ? totalMs / changes - 50 : 0;
    QMetaObject::invokeMethod(ribbon, "clearSearch");
    waitFor([&w] { return w.scene()->model()->searchString().isEmpty(); });
}

BENCHMARK(BM_OpenEverything)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScrollStepRollingBand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchOptionChange)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SearchOptionChange)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(6);
}

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, [] {
        if (openTasksOnly() > 0)
            BenchDatabase::master(QStringLiteral("topbar-open.tdb"), fillOpenTasks);
        else
            HeavyLists::heavyUserDatabase(QStringLiteral("topbar.tdb"));
        window();
    });
}
