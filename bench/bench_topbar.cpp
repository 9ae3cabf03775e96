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
//
// A switch between two small projects of the heavy user (14 to 18 open
// tasks each; Arg 0), and between such a project and Next Steps on its
// Today button (Arg 1), the bars' inputs unchanged between the turns: from
// the library choice until the list is built and drawn; switchMs is the
// controllers' own work inside the choice (Next Steps reloads a moment
// after it, once its bar's button is chosen). The first of those projects
// rebuilt by the scene controller (reloadTaskmap) until drawn; buildMs is
// the rebuild's own work.
//
// One character, "7", typed into the empty search field over the Everything
// list: the search reaches across every list (some 24,000 rows of the heavy
// user's tasks match). From the key until the first view of the result is
// drawn, under 500 ms, with No Limit (Arg 0) and the row limit on (Arg 1);
// modelMs is the result model's own making (the same request built again,
// outside the timed part), rowsMs until the first rows stand in the scene,
// the 50 ms delay included. The search options are off.

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/perfwindow.h"
#include "bench/realmainwindow.h"
#include "data/tasks/speciallists.h"

#include <QQuickItem>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <benchmark/benchmark.h>
#include <memory>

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
        PerfWindow profiled;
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

// Two projects of the heavy user with about a first view of open tasks:
// uid and name of each.
QStringList smallProjects()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.exec(QStringLiteral("select ai.aiprojects_uid, p.name from aiitems ai, aiprojects p "
                              "where p.uid = ai.aiprojects_uid and ai.completed_dt is null "
                              "and coalesce(ai.deleted_flag, 0) = 0 "
                              "group by ai.aiprojects_uid, p.name having count(*) between 14 and 18 "
                              "order by ai.aiprojects_uid limit 2"));
    QStringList projects;
    while (query.next())
        projects << query.value(0).toString() << query.value(1).toString();
    return projects;
}

void BM_ListSwitch(benchmark::State &state)
{
    Window &w = window();
    const QStringList projects = smallProjects();
    if (projects.size() < 4) {
        state.SkipWithError("no two small projects");
        return;
    }
    const QString lists[2] = {projects.at(0), state.range(0) ? SpecialLists::InternalReviewNextSteps : projects.at(2)};
    auto choose = [&w](const QString &list) {
        if (list == SpecialLists::InternalReviewNextSteps)
            w.controller.goToReviewNextStepsToday();
        else
            w.controller.projectSelectionChanged(QStringLiteral("P"), list);
    };
    // Next Steps reloads once its bar's button is chosen, a moment later.
    auto shown = [&w](const QString &list, const ActionModel *before) {
        return waitFor([&w, &list, before] { return w.scene()->model() != before
                                                    && w.scene()->model()->currentProjectUID() == list
                                                    && !w.scene()->buildIsPending(); })
               && w.nextFrame();
    };
    choose(lists[1]);
    if (!shown(lists[1], nullptr)) {
        state.SkipWithError("the second list did not show");
        return;
    }
    double switchMs = 0;
    int turn = 0;
    for (auto _ : state) {
        const QString &list = lists[turn++ % 2];
        const ActionModel *before = w.scene()->model();
        PerfWindow profiled;
        QElapsedTimer clock;
        clock.start();
        choose(list);
        switchMs += clock.nsecsElapsed() / 1e6;
        if (!shown(list, before)) {
            state.SkipWithError("the list did not show");
            break;
        }
    }
    state.counters["switchMs"] = benchmark::Counter(switchMs, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = w.scene()->nodes().size();
}

void BM_SmallListRebuilt(benchmark::State &state)
{
    Window &w = window();
    const QStringList projects = smallProjects();
    if (projects.size() < 2) {
        state.SkipWithError("no small project");
        return;
    }
    w.controller.projectSelectionChanged(QStringLiteral("P"), projects.at(0));
    if (!waitFor([&w, &projects] { return w.shows(projects.at(1)) && !w.scene()->buildIsPending(); })) {
        state.SkipWithError("the project did not show");
        return;
    }
    double buildMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.nextFrame();
        state.ResumeTiming();
        PerfWindow profiled;
        QElapsedTimer clock;
        clock.start();
        w.scene()->reloadTaskmap(true);
        buildMs += clock.nsecsElapsed() / 1e6;
        if (!w.nextFrame()) {
            state.SkipWithError("the rebuilt list was not drawn");
            break;
        }
    }
    state.counters["buildMs"] = benchmark::Counter(buildMs, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = w.scene()->nodes().size();
}

// The field emptied over the Everything list, its first view made (the
// rest of its 14,500 rows are still being made, as when a user types soon
// after opening it), every row of an earlier result freed, the field
// focused and a frame drawn.
bool readyToSearchEverything(Window &w)
{
    QQuickItem *ribbon = w.item("mapExtRibbonBar");
    QMetaObject::invokeMethod(ribbon, "clearSearch");
    // No option an earlier benchmark chose narrows the search.
    for (const char *option : {"filterForCompletedActive", "filterForEisenhowerActive", "filterForReviewDateActive"})
        w.topBar->setProperty(option, false);
    if (!w.shows(QStringLiteral("Everything"))
        && !w.open(SpecialLists::InternalReviewEverything, QStringLiteral("Everything")))
        return false;
    if (!waitFor([&w] { return w.scene()->model()->searchString().isEmpty() && w.scene()->rowsMadeSoFar() > 1
                                   && w.scene()->rowsLeftToFree() == 0; },
                 120000))
        return false;
    QMetaObject::invokeMethod(ribbon, "activateSearch");
    return w.item("searchFieldInputDesktop")->hasActiveFocus() && w.nextFrame();
}

struct CharacterTimes
{
    qint64 rowsMs = -1;
    qint64 drawnMs = -1;
};

// The key until the result's first rows stand in the scene and until the
// frame showing them is swapped; -1 for what did not come.
CharacterTimes typeSeven(Window &w)
{
    PerfWindow profiled;
    CharacterTimes times;
    const ActionModel *before = w.scene()->model();
    QElapsedTimer clock;
    clock.start();
    const auto narrowed = [&w, before] { return w.scene()->model() != before && w.scene()->rowsMadeSoFar() > 0; };
    RealMainWindow::FrameWatch watch(w.window, clock, narrowed);
    QTest::keyClick(w.window, Qt::Key_7);
    if (!waitFor(narrowed, 60000))
        return times;
    times.rowsMs = clock.elapsed();
    times.drawnMs = watch.drawnAt();
    return times;
}

void BM_SearchCharacterOnEverything(benchmark::State &state)
{
    Window &w = window();
    w.topBar->setProperty("filterLimitActive", state.range(0) != 0);
    // Keys go to the focused item of the active window.
    w.window->requestActivate();
    waitFor([&w] { return w.window->isActive(); });
    double drawnMs = 0;
    double rowsMs = 0;
    double modelMs = 0;
    int characters = 0;
    int resultRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!readyToSearchEverything(w)) {
            state.SkipWithError("the Everything list did not come back");
            break;
        }
        state.ResumeTiming();
        const CharacterTimes times = typeSeven(w);
        if (times.rowsMs < 0 || times.drawnMs < 0) {
            state.SkipWithError("the narrowed list was not made or not drawn");
            break;
        }
        state.PauseTiming();
        rowsMs += times.rowsMs;
        drawnMs += times.drawnMs;
        ++characters;
        const ListModelRequest request = w.controller.listController()->lastModelRequest();
        QElapsedTimer built;
        built.start();
        std::unique_ptr<ActionModel> again(request.build(QSqlDatabase::database(QStringLiteral("MASTER"))));
        modelMs += built.nsecsElapsed() / 1e6;
        resultRows = w.listRows();
        state.ResumeTiming();
    }
    state.counters["rows"] = resultRows;
    state.counters["firstViewMs"] = characters ? drawnMs / characters : 0;
    state.counters["rowsMs"] = characters ? rowsMs / characters : 0;
    state.counters["modelMs"] = characters ? modelMs / characters : 0;
    QMetaObject::invokeMethod(w.item("mapExtRibbonBar"), "clearSearch");
    waitFor([&w] { return w.scene()->model()->searchString().isEmpty(); });
    w.topBar->setProperty("filterLimitActive", true);
}

BENCHMARK(BM_OpenEverything)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScrollStepRollingBand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchOptionChange)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SearchOptionChange)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_ListSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SmallListRebuilt)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_SearchCharacterOnEverything)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchCharacterOnEverything)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The switch between two small projects (BM_ListSwitch, Arg 0) with the
// dashboard settings inspector not made (second Arg 0) and made, as after
// the start-up's preloads (1): each list's scene reset fills the
// inspector, so with it made the switch may take no longer than without.
void BM_ListSwitchBesideDashboardSettings(benchmark::State &state)
{
    Window &w = window();
    QMetaObject::invokeMethod(w.item("mapLayoutItem"),
                              state.range(1) ? "preloadDashboardInspector" : "unloadDashboardInspector");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool made = w.item("mapExtDashboardInspectorDetails") != nullptr;
    if (made != (state.range(1) != 0)) {
        state.SkipWithError("the dashboard settings inspector was not made or not dropped");
        return;
    }
    BM_ListSwitch(state);
    state.counters["inspectorMade"] = made;
}

BENCHMARK(BM_ListSwitchBesideDashboardSettings)->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMillisecond)
    ->Iterations(20);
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
