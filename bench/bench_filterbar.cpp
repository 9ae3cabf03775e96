// The filter bar in the real main window with the real controllers on the
// heavy-user database (bench/heavydb.h, 50,000 tasks), on Next Actions; the
// scene tests' node documents stand in for the task rows. Run under Xvfb
// with the xcb platform, so that frames are really drawn.
//
// A click on an entry of the bar ("Week", 1, or "Month", 0) until the list
// narrowed to its period is shown and drawn: under 500 ms, the list
// controller's 100 ms wait included. A click on a day of the expanded
// bar's calendar (the 10th and the 20th in turn) likewise: under 500 ms.
// One step of the calendar to the next month, which rebuilds its 49 cells,
// until the frame is drawn: under 16 ms; an unchanged frame beside it. The
// same step with the main thread's CPU time as its own figure.

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "data/tasks/speciallists.h"

#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

const int kWeekEntry = 1;
const int kMonthEntry = 0;

struct Window : RealMainWindow
{
    QQuickItem *bar = nullptr;
    QQuickItem *list = nullptr;
    QQuickItem *calendar = nullptr;

    Window()
    {
        controller.goToUID(SpecialLists::InternalReviewNextSteps);
        bar = item("mapFilterBar");
        if (!bar || !waitFor([this] { return bar->isVisible(); }))
            qFatal("Next Actions showed no filter bar");
        list = item("filterBarButtonList_");
        calendar = item("filterBarCalendarPicker");
    }

    QQuickItem *entry(int row) const
    {
        QQuickItem *found = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, found), Q_ARG(int, row));
        return found;
    }

    QQuickItem *dayCell(int day) const
    {
        for (QQuickItem *cell : item("calendarGrid")->childItems()) {
            if (cell->property("enabled").toBool() && cell->property("operation").toString() == QString::number(day))
                return cell;
        }
        return nullptr;
    }

    void click(QQuickItem *target)
    {
        const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }

    // Clicks the item until the list controller has shown a new model and
    // the frame with it is drawn.
    bool clickAndWaitForTheList(QQuickItem *target)
    {
        QSignalSpy models(controller.listController(), &AIActionDockWidget::actionModelChanged);
        click(target);
        return waitFor([&models] { return !models.isEmpty(); }) && nextFrame();
    }
};

Window &window()
{
    static Window *shared = new Window();
    return *shared;
}

void BM_EntryClickNarrowsTheList(benchmark::State &state)
{
    Window &w = window();
    QMetaObject::invokeMethod(w.bar, "collapseFilterBar");
    w.nextFrame();
    // The first click on the entry is not timed: the list may show another period.
    QQuickItem *entry = w.entry(int(state.range(0)));
    if (!entry || !w.clickAndWaitForTheList(entry)) {
        state.SkipWithError("the click showed no new list");
        return;
    }
    for (auto _ : state) {
        if (!w.clickAndWaitForTheList(entry)) {
            state.SkipWithError("the click showed no new list");
            break;
        }
    }
    state.counters["rows"] = w.listRows();
}

void BM_CalendarDayClickNarrowsTheList(benchmark::State &state)
{
    Window &w = window();
    QMetaObject::invokeMethod(w.bar, "expandFilterBar", Q_ARG(QVariant, false), Q_ARG(QVariant, QString()));
    w.nextFrame();
    int day = 10;
    for (auto _ : state) {
        QQuickItem *cell = w.dayCell(day);
        if (!cell || !w.clickAndWaitForTheList(cell)) {
            state.SkipWithError("the click showed no new list");
            break;
        }
        day = day == 10 ? 20 : 10;
    }
    state.counters["rows"] = w.listRows();
}

void BM_CalendarNextMonth(benchmark::State &state)
{
    Window &w = window();
    QMetaObject::invokeMethod(w.bar, "expandFilterBar", Q_ARG(QVariant, false), Q_ARG(QVariant, QString()));
    w.nextFrame();
    for (auto _ : state) {
        QSignalSpy frames(w.window, &QQuickWindow::frameSwapped);
        QMetaObject::invokeMethod(w.calendar, "nextMonth");
        if (!frames.wait(1000)) {
            state.SkipWithError("the month was not drawn");
            break;
        }
    }
    state.counters["year"] = w.calendar->property("displayYear").toInt();
}

// For comparison with the month step: a frame of the same window with
// nothing changed, which the render thread draws whole.
void BM_UnchangedFrame(benchmark::State &state)
{
    Window &w = window();
    for (auto _ : state) {
        if (!w.nextFrame()) {
            state.SkipWithError("no frame was drawn");
            break;
        }
    }
}

BENCHMARK(BM_EntryClickNarrowsTheList)
    ->Arg(kWeekEntry)
    ->Arg(kMonthEntry)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_CalendarDayClickNarrowsTheList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CalendarNextMonth)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same month step, the main thread's CPU time reported (cpuMs) beside
// the wall time until its frame (drawnMs): the cells' styling runs under
// 16 ms.
void BM_CalendarNextMonthCpu(benchmark::State &state)
{
    Window &w = window();
    QMetaObject::invokeMethod(w.bar, "expandFilterBar", Q_ARG(QVariant, false), Q_ARG(QVariant, QString()));
    w.nextFrame();
    // The bar makes its calendar when it first expands.
    if (!w.calendar)
        w.calendar = w.item("filterBarCalendarPicker");
    if (!w.calendar) {
        state.SkipWithError("the expanded bar shows no calendar");
        return;
    }
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const int month = w.calendar->property("displayMonth").toInt() % 12 + 1;
        const auto cost = RealMainWindow::costUntilDrawn(
            w.window, [&w] { QMetaObject::invokeMethod(w.calendar, "nextMonth"); },
            [&w, month] { return w.calendar->property("displayMonth").toInt() == month; });
        if (!RealMainWindow::timeStep(state, cost, "the month was not drawn", cpu, drawn))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

BENCHMARK(BM_CalendarNextMonthCpu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv, [] {
        HeavyLists::heavyUserDatabase(QStringLiteral("filterbar.tdb"));
        window();
    });
}
