// The review-date pop-over in the real main window with the real
// controllers on the heavy-user database (bench/heavylists.h) plus a
// project of 2,000 top-level tasks shown as the program's list rows. Run
// under Xvfb with the xcb platform, so that frames are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_reviewdate
//
// A day picked in the open pop-over (a click on its day cell; where the
// pop-over has no cells, its dayChosen entry) until the task's review date
// and its change-log row are stored, the task's row shows the new date, the
// pop-over is loaded again with it, and the frame is drawn: under 100 ms.
// storedMs is the part until all of that held, before the frame.
//
// The first opening of the pop-over, its set of pickers made by the
// region's makePickers() on the request, until drawn: under 100 ms. Each
// turn takes the set down first; firstMs is the first turn, with the
// documents' compilation.
//
// A month step of the open pop-over's calendar until drawn: under 16 ms of
// the main thread's CPU time, the time reported (cpuMs); drawnMs is the
// wall time until that frame. Quote it beside BM_UnchangedFrame of
// bench_filterbar.
//
// The duration pop-over's Set until the duration is stored with its log
// row, loaded again and drawn, and the in-place day list of 421 rows
// opened until drawn: each under 100 ms.
//
// The repeat pop-over the same way: a click on its editor until the
// pattern is stored with its log row, the row shows it and the editor has
// read it back, drawn; and its first opening until drawn: each under 100 ms.

#include "bench/benchdatabase.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"

#include <QDate>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {
const int kProjectTasks = 2000;
const QString kProject = QStringLiteral("BENCH REVIEW DATE PROJECT");
const QString kTask = QStringLiteral("BENCH REVIEW DATE TASK 0000");

bool fill(QSqlDatabase db)
{
    if (!HeavyLists::fillHeavyUser(db) || !db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProject, QStringLiteral("Review date project")});
    for (int i = 0; ok && i < kProjectTasks; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("BENCH REVIEW DATE TASK %1").arg(i, 4, 10, QLatin1Char('0')),
                                    kProject, QString());
    return db.commit() && ok;
}

QVariant scalar(const QString &sql, const QVariantList &values)
{
    return BenchDatabase::value(QSqlDatabase::database(QStringLiteral("MASTER")), sql, values);
}

QString storedReview()
{
    return scalar(QStringLiteral("select review_dt from aiitems where uid=?"), {kTask}).toString();
}

int changeRows()
{
    return scalar(QStringLiteral("select count(*) from aisynclog where uid=?"), {kTask}).toInt();
}

struct Window : RealMainWindow
{
    Window()
    {
        window->requestActivate();
        if (!waitFor([this] { return window->isActive(); }))
            qFatal("the main window did not become active");
        if (!showInInspector(kProject, kTask, kProjectTasks))
            qFatal("the inspector did not show the task");
    }

    QQuickItem *popover() const { return item("taskReviewPicker"); }

    // The review-date pop-over opened from the inspector, drawn.
    QQuickItem *openPopover()
    {
        QMetaObject::invokeMethod(inspector(), "showReviewPicker");
        QQuickItem *shown = nullptr;
        if (!waitFor([this, &shown] { return (shown = popover()) && shown->isVisible(); }) || !nextFrame())
            return nullptr;
        return shown;
    }

    void click(QQuickItem *target)
    {
        const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
};

// Made at the first use and kept to the end of the process: the window
// outlives the application object.
Window &window()
{
    static Window *shared = nullptr;
    if (!shared) {
        BenchDatabase::master(QStringLiteral("reviewdate.tdb"), fill);
        shared = new Window();
    }
    return *shared;
}

// The turn timed on clock until the window's next frame is drawn, its time
// kept in turns; false, the run stopped, when no frame comes.
bool timedUntilDrawn(benchmark::State &state, Window &w, QElapsedTimer clock, const char *notDrawn,
                     QVector<double> &turns)
{
    const qint64 drawnAt = w.nextFrameDrawnAt(clock);
    if (drawnAt < 0) {
        state.SkipWithError(notDrawn);
        return false;
    }
    state.SetIterationTime(double(drawnAt) / 1000);
    turns << double(drawnAt);
    return true;
}

// The turn timed on clock until done() holds, kept in stored, and until the
// next frame after it is drawn, kept in drawn; false, the run stopped, when
// done() never held.
bool storedThenDrawn(benchmark::State &state, Window &w, QElapsedTimer clock, const std::function<bool()> &done,
                     const char *notStored, QVector<double> &stored, QVector<double> &drawn)
{
    if (!waitFor(done)) {
        state.SkipWithError(notStored);
        return false;
    }
    const qint64 storedAt = clock.elapsed();
    const qint64 drawnAt = std::max(storedAt, w.nextFrameDrawnAt(clock));
    state.SetIterationTime(double(drawnAt) / 1000);
    stored << double(storedAt);
    drawn << double(drawnAt);
    return true;
}

// The pop-over's cell of that day of the shown month; null without one.
QQuickItem *dayCell(QQuickItem *popover, int day)
{
    for (int row = 0; row < 6; ++row) {
        for (int column = 1; column <= 7; ++column) {
            const QString name = QStringLiteral("xld%1%2").arg(row).arg(column);
            QQuickItem *cell = popover->findChild<QQuickItem *>(name);
            if (cell && cell->property("opcode").toString() == QLatin1String("d")
                && cell->property("operation").toString() == QString::number(day))
                return cell;
        }
    }
    return nullptr;
}

void BM_ReviewDayPickUntilStoredAndDrawn(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *popover = w.openPopover();
    if (!popover) {
        state.SkipWithError("the pop-over did not open");
        return;
    }
    QQuickItem *node = w.scene()->nodeForUID(kTask);
    const QDate today = QDate::currentDate();
    int day = 10;
    int cells = 0;
    QVector<double> stored;
    QVector<double> drawn;
    for (auto _ : state) {
        const int rows = changeRows();
        const QString before = storedReview();
        const QString shownBefore = node ? node->property("itemReviewSQLDTS").toString() : QString();
        // Stored with its log row, shown by the row, and handed back to the
        // pop-over as the row holds it (the local clock's text).
        auto done = [&] {
            const QString text = storedReview();
            const QString shown = node ? node->property("itemReviewSQLDTS").toString() : QString();
            return !text.isEmpty() && text != before && changeRows() == rows + 1 && !shown.isEmpty()
                   && shown != shownBefore && popover->property("sqlDTS").toString() == shown;
        };
        QElapsedTimer clock;
        clock.start();
        if (QQuickItem *cell = dayCell(popover, day)) {
            ++cells;
            w.click(cell);
        } else {
            QMetaObject::invokeMethod(popover, "dayChosen", Q_ARG(QVariant, today.year()),
                                      Q_ARG(QVariant, today.month()), Q_ARG(QVariant, day));
        }
        if (!storedThenDrawn(state, w, clock, done, "the picked day was not stored and loaded again", stored, drawn))
            break;
        day = day == 10 ? 20 : 10;
    }
    QMetaObject::invokeMethod(w.item("mapLayoutItem"), "hideAllPicker");
    state.counters["storedMs"] = medianOf(stored);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["cellClicks"] = cells;
    state.counters["rows"] = w.listedRows();
}

// The first opening of the pop-over of that name, its set of pickers made
// anew by the region's makePickers() on the inspector's request (the
// signal of that name), until drawn.
void timeFirstOpening(benchmark::State &state, const char *popoverName, const char *request)
{
    Window &w = window();
    QVector<double> turns;
    for (auto _ : state) {
        state.PauseTiming();
        // The set of pickers taken down, as before the window's first frame.
        QMetaObject::invokeMethod(w.item("mapLayoutItem"), "hideAllPicker");
        if (QQuickItem *popover = w.item(popoverName)) {
            QQuickItem *loader = popover->parentItem() ? popover->parentItem()->parentItem() : nullptr;
            if (loader)
                loader->setProperty("source", QUrl());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.nextFrame();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(w.inspector(), request);
        QQuickItem *popover = w.item(popoverName);
        if (!popover || !popover->isVisible()) {
            state.SkipWithError("the pop-over did not open");
            break;
        }
        if (!timedUntilDrawn(state, w, clock, "the pop-over was not drawn", turns))
            break;
    }
    QMetaObject::invokeMethod(w.item("mapLayoutItem"), "hideAllPicker");
    state.counters["firstMs"] = turns.value(0);
    state.counters["medianMs"] = medianOf(turns);
}

void BM_ReviewPopoverFirstOpening(benchmark::State &state)
{
    timeFirstOpening(state, "taskReviewPicker", "showReviewPicker");
}

void BM_ReviewCalendarMonthStep(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *popover = w.openPopover();
    QQuickItem *calendar = popover ? popover->findChild<QQuickItem *>(QStringLiteral("reviewDatePicker_")) : nullptr;
    if (!calendar) {
        state.SkipWithError("the pop-over has no calendar");
        return;
    }
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const int month = calendar->property("displayMonth").toInt() % 12 + 1;
        const auto cost = RealMainWindow::costUntilDrawn(
            w.window, [calendar] { QMetaObject::invokeMethod(calendar, "nextMonth"); },
            [calendar, month] { return calendar->property("displayMonth").toInt() == month; });
        if (!RealMainWindow::timeStep(state, cost, "the month was not drawn", cpu, drawn))
            break;
    }
    QMetaObject::invokeMethod(w.item("mapLayoutItem"), "hideAllPicker");
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

BENCHMARK(BM_ReviewDayPickUntilStoredAndDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_ReviewPopoverFirstOpening)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_ReviewCalendarMonthStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

int storedDuration()
{
    return scalar(QStringLiteral("select duration from aiitems where uid=?"), {kTask}).toInt();
}

// A real click on the duration pop-over's Set, the hour wheel turned to
// another hour before each turn, until the duration is stored with its
// change-log row (the top bar's totals are recomputed in the same call),
// the inspector and the pop-over hold it again, and the frame is drawn:
// under 100 ms. storedMs is the part until all of that held.
void BM_DurationSetUntilStoredAndDrawn(benchmark::State &state)
{
    Window &w = window();
    PreferencesHandler::storeSetting(QStringLiteral("itemValueSelectionUIStyle"), 0);
    w.scene()->loadInspectorValues();
    QMetaObject::invokeMethod(w.inspector(), "showDurationPicker");
    QQuickItem *popover = w.item("taskDurationPicker");
    if (!popover || !waitFor([popover] { return popover->isVisible(); }) || !w.nextFrame()) {
        state.SkipWithError("the duration pop-over did not open");
        return;
    }
    QQuickItem *set = popover->findChild<QQuickItem *>(QStringLiteral("setLabel"));
    QQuickItem *hours = popover->findChild<QQuickItem *>(QStringLiteral("hourTumblerColumn"));
    if (!set || !hours) {
        state.SkipWithError("the pop-over has no Set or hour wheel");
        return;
    }
    QVector<double> stored;
    QVector<double> drawn;
    for (auto _ : state) {
        state.PauseTiming();
        const int hour = storedDuration() / 60 % 24 == 1 ? 2 : 1;
        hours->setProperty("currentIndex", hour);
        const int rows = changeRows();
        w.nextFrame();
        state.ResumeTiming();
        auto done = [&] {
            return storedDuration() == hour * 60 && changeRows() == rows + 1
                   && w.inspector()->property("itemDurationInMinutes").toInt() == hour * 60
                   && popover->property("durationInMinutes").toInt() == hour * 60;
        };
        QElapsedTimer clock;
        clock.start();
        w.click(set);
        if (!storedThenDrawn(state, w, clock, done, "the duration was not stored and loaded again", stored, drawn))
            break;
    }
    QMetaObject::invokeMethod(w.item("mapLayoutItem"), "hideAllPicker");
    state.counters["storedMs"] = medianOf(stored);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["rows"] = w.listedRows();
}

// The day tile of the in-place duration picker clicked until its list of
// 421 days is shown and drawn: under 100 ms; closed between turns.
void BM_DurationDayListOpened(benchmark::State &state)
{
    Window &w = window();
    PreferencesHandler::storeSetting(QStringLiteral("itemValueSelectionUIStyle"), 1);
    w.scene()->loadInspectorValues();
    QQuickItem *inspector = w.inspector();
    if (!waitFor([inspector] { return inspector->property("useInPlacePickers").toBool(); })) {
        state.SkipWithError("the inspector did not turn to its in-place pickers");
        return;
    }
    QQuickItem *row = inspector->findChild<QQuickItem *>(QStringLiteral("extInspectorTimeline"));
    QQuickItem *selector = inspector->findChild<QQuickItem *>(
        QStringLiteral("extInspectorDurationInPlacePickerSelector"));
    QQuickItem *tile = selector ? selector->findChild<QQuickItem *>(QStringLiteral("dateSelectorDay")) : nullptr;
    QQuickItem *list = inspector->findChild<QQuickItem *>(QStringLiteral("durationGenericPicker_"));
    if (!row || !tile || !list) {
        state.SkipWithError("the inspector has no duration tiles");
        return;
    }
    row->setProperty("inPlacePickerActive", 2);
    row->setProperty("inPlacePickerVisible", true);
    // The row at the top of the inspector's rows, so that its tiles are on screen.
    if (QQuickItem *rows = inspector->findChild<QQuickItem *>(QStringLiteral("extInspectorScrollView")))
        rows->setProperty("contentY", row->y());
    if (!waitFor([selector] { return selector->isVisible(); }) || !w.nextFrame()) {
        state.SkipWithError("the duration tiles did not show");
        return;
    }
    auto entries = [list] {
        auto *lines = list->property("flickableItem").value<QObject *>();
        return lines ? lines->property("count").toInt() : 0;
    };
    QVector<double> drawn;
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(selector, "hidePicker");
        w.nextFrame();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        w.click(tile);
        if (!waitFor([&] { return list->isVisible() && entries() == 421; })) {
            state.SkipWithError("the day list did not open");
            break;
        }
        if (!timedUntilDrawn(state, w, clock, "the day list was not drawn", drawn))
            break;
    }
    QMetaObject::invokeMethod(selector, "hidePicker");
    row->setProperty("inPlacePickerVisible", false);
    PreferencesHandler::storeSetting(QStringLiteral("itemValueSelectionUIStyle"), 0);
    w.scene()->loadInspectorValues();
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["days"] = entries();
}

BENCHMARK(BM_DurationSetUntilStoredAndDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_DurationDayListOpened)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

QString storedRepeat()
{
    return scalar(QStringLiteral("select coalesce(repeat, '') from aiitems where uid=?"), {kTask}).toString();
}

QQuickItem *repeatPopover(Window &w)
{
    return w.item("taskRepeatPicker");
}

// The repeat pop-over opened from the inspector, drawn; null otherwise.
QQuickItem *openRepeatPopover(Window &w)
{
    QMetaObject::invokeMethod(w.inspector(), "showRepeatPicker");
    QQuickItem *shown = nullptr;
    if (!waitFor([&w, &shown] { return (shown = repeatPopover(w)) && shown->isVisible(); }) || !w.nextFrame())
        return nullptr;
    return shown;
}

// A click in the open repeat pop-over (">" and "<" by turns on a daily
// pattern) until the pattern and its change-log row are stored, the task's
// row shows it, the pop-over's editor has read it back, and the frame is
// drawn: under 100 ms. storedMs is the part until all of that held.
void BM_RepeatPopoverClickUntilStored(benchmark::State &state)
{
    Window &w = window();
    if (!shipsMapDocument(state, "PickerRepeatInline"))
        return;
    QQuickItem *popover = openRepeatPopover(w);
    QQuickItem *editor = popover ? popover->findChild<QQuickItem *>(QStringLiteral("kdqmlrepeatdatepicker")) : nullptr;
    QQuickItem *kinds = editor ? editor->findChild<QQuickItem *>(QStringLiteral("segmentGrid")) : nullptr;
    QQuickItem *up = editor ? editor->findChild<QQuickItem *>(QStringLiteral("repeatDaySpecifierButtonRightControl"))
                            : nullptr;
    QQuickItem *down = editor ? editor->findChild<QQuickItem *>(QStringLiteral("repeatDaySpecifierButtonLeftControl"))
                              : nullptr;
    if (!kinds || !up || !down) {
        state.SkipWithError("the pop-over has no repeat editor");
        return;
    }
    QQuickItem *node = w.scene()->nodeForUID(kTask);
    // A daily pattern every 1 or 2 days to step between.
    QQuickItem *daily = nullptr;
    QMetaObject::invokeMethod(kinds, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, daily), Q_ARG(int, 1));
    if (!daily) {
        state.SkipWithError("the kind bar has no Daily cell");
        return;
    }
    w.click(daily);
    if (!waitFor([] { return storedRepeat().startsWith(QLatin1Char('d')); }) || !w.nextFrame()) {
        state.SkipWithError("the daily pattern was not stored");
        return;
    }
    QVector<double> stored;
    QVector<double> drawn;
    for (auto _ : state) {
        const int rows = changeRows();
        const QString before = storedRepeat();
        const QString after = before == QLatin1String("d01") ? QStringLiteral("d02") : QStringLiteral("d01");
        auto done = [&] {
            return storedRepeat() == after && changeRows() == rows + 1
                   && (!node || node->property("itemRepeatPattern").toString() == after)
                   && popover->property("dtsrepeat").toString() == after
                   && editor->property("dtsRepeatString").toString() == after;
        };
        QElapsedTimer clock;
        clock.start();
        w.click(after == QLatin1String("d02") ? up : down);
        if (!storedThenDrawn(state, w, clock, done, "the pattern was not stored and read back", stored, drawn))
            break;
    }
    QMetaObject::invokeMethod(w.item("mapLayoutItem"), "hideAllPicker");
    state.counters["storedMs"] = medianOf(stored);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["rows"] = w.listedRows();
}

// The first opening of the repeat pop-over, its set of pickers made anew
// on the request, until drawn: under 100 ms; firstMs is the first turn,
// with the documents' compilation.
void BM_RepeatPopoverFirstOpening(benchmark::State &state)
{
    if (shipsMapDocument(state, "PickerRepeatInline"))
        timeFirstOpening(state, "taskRepeatPicker", "showRepeatPicker");
}

BENCHMARK(BM_RepeatPopoverClickUntilStored)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_RepeatPopoverFirstOpening)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv, [] { window(); });
}
