// The task inspector's in-place lists in the real main window with the real
// controllers on the heavy-user database (bench/heavydb.h, 50,000 tasks)
// plus a project of three tasks: one with 300 attachments, one with 500
// subtasks and one with 200 progress entries. The inspector opens its
// pickers in place. Run under Xvfb with QT_QPA_PLATFORM=xcb, so that frames
// are really drawn. Each under 100 ms:
//
// A click on the attachments row's expand button until the list holds the
// 300 lines and the frame is drawn.
//
// A click on the subtasks row's button until the list holds the 500
// subtasks and the frame is drawn; one key typed into the open list's
// filter field (a digit, then Backspace) until the narrowed or widened
// list is drawn; a click on the first subtask's row until the subtask is
// stored completed (or open again) and the list drawn with its tick.
//
// Choosing the task with 200 progress entries until the inspector shows
// its history of 200 entries and the frame is drawn.

#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>
#include <functional>

namespace {
const quint32 kSeed = 20240501;
const QString kProject = QStringLiteral("BENCH INSPECTOR PROJECT");
const QString kAttachments = QStringLiteral("BENCH TASK WITH ATTACHMENTS");
const QString kSubtasks = QStringLiteral("BENCH TASK WITH SUBTASKS");
const QString kProgress = QStringLiteral("BENCH TASK WITH PROGRESS");
const int kAttachmentCount = 300;
const int kSubtaskCount = 500;
const int kProgressCount = 200;

bool fill(QSqlDatabase db)
{
    if (!HeavyUserDatabase::generate(db, kSeed) || !db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProject, QStringLiteral("Inspector project")});
    for (const QString &task : {kAttachments, kSubtasks, kProgress})
        ok = ok && BenchDatabase::addTask(db, task, kProject, QString());
    for (int i = 0; ok && i < kAttachmentCount; ++i)
        ok = BenchDatabase::exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) "
                                                    "values (?, ?, ?, ?)"),
                                 {QStringLiteral("BENCH ATTACHMENT %1").arg(i), kAttachments,
                                  QStringLiteral("https://files%1.example/page").arg(i, 3, 10, QLatin1Char('0')),
                                  QStringLiteral("URL")});
    for (int i = 0; ok && i < kSubtaskCount; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("BENCH SUBTASK %1").arg(i, 3, 10, QLatin1Char('0')), kProject,
                                    kSubtasks);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-kProgressCount);
    for (int i = 0; ok && i < kProgressCount; ++i)
        ok = BenchDatabase::exec(db, QStringLiteral("insert into aiitemprogress (uid, itemuid, processedby, results, "
                                                    "progresspercent, entrydts) values (?, ?, ?, ?, ?, ?)"),
                                 {QStringLiteral("BENCH PROGRESS %1").arg(i), kProgress, QStringLiteral("Ann"),
                                  QStringLiteral("Step %1 done").arg(i), i % 101,
                                  start.addDays(i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"))});
    return db.commit() && ok;
}

struct Window : RealMainWindow
{
    Window()
    {
        window->requestActivate();
        if (!waitFor([this] { return window->isActive(); }))
            qFatal("the main window did not become active");
        showProject(kProject, 3);
        QMetaObject::invokeMethod(item("mapLayoutItem"), "preloadInspector");
        QMetaObject::invokeMethod(item("mapLayoutItem"), "showSideBarRight");
    }

    // The inspector the side bar loaded, looked up once.
    QQuickItem *inspector()
    {
        if (!loader)
            loader = item("sbrInspectorLoader_");
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }

    QQuickItem *part(const char *name) { return inspector()->findChild<QQuickItem *>(QLatin1String(name)); }

    bool shows(const QString &uid)
    {
        QQuickItem *shown = inspector();
        return shown && shown->isVisible() && shown->property("itemUID").toString() == uid;
    }

    bool select(const QString &uid)
    {
        scene()->selectItemByUID(uid, false);
        return waitFor([this, &uid] { return shows(uid); }) && nextFrame();
    }

    // The rows scrolled so that the row is at their top, then its part
    // clicked in the middle.
    void clickInRow(const char *row, const char *button)
    {
        QQuickItem *rows = part("extInspectorScrollView");
        rows->setProperty("contentY", part(row)->y());
        QQuickItem *target = part(button);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    void closeList(const char *row, const char *button)
    {
        if (!part(row)->property("inPlacePickerVisible").toBool())
            return;
        clickInRow(row, button);
        waitFor([this, row] { return !part(row)->property("inPlacePickerVisible").toBool(); });
    }

    QPointer<QQuickItem> loader;
};

Window &window()
{
    static Window *shared = new Window();
    return *shared;
}

// Each turn: closed (untimed), then the click until the list holds its
// lines and the frame is drawn.
void timeOpening(benchmark::State &state, Window &w, const QString &task, const char *row, const char *button,
                 const std::function<bool()> &filled)
{
    if (!w.select(task)) {
        state.SkipWithError("the inspector did not show the task");
        return;
    }
    QVector<double> openings;
    for (auto _ : state) {
        state.PauseTiming();
        w.closeList(row, button);
        w.nextFrame();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        w.clickInRow(row, button);
        if (!waitFor(filled) || !w.nextFrame()) {
            state.SkipWithError("the list did not fill");
            break;
        }
        openings << timer.nsecsElapsed() / 1e6;
    }
    state.counters["median_ms"] = medianOf(openings);
}

void BM_OpenAttachmentList(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *grid = w.part("extInspectorAttachmentsInPlacePickerTumbler")
                           ->findChild<QQuickItem *>(QStringLiteral("attachmentGrid_"));
    timeOpening(state, w, kAttachments, "extInspectorAttachments", "extInspectorAttachmentPicker", [&] {
        return w.part("extInspectorAttachments")->property("inPlacePickerVisible").toBool()
               && grid->property("count").toInt() == kAttachmentCount;
    });
}

// One step of the open list of 300 attachments by one tile, until the
// frame showing it moved is drawn: under 16 ms of the main thread's CPU
// time (the time reported, cpuMs); drawnMs is the wall time until that
// frame.
void BM_AttachmentListScrollStep(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = w.part("extInspectorAttachmentsInPlacePickerTumbler");
    QQuickItem *grid = picker->findChild<QQuickItem *>(QStringLiteral("attachmentGrid_"));
    if (!w.select(kAttachments)) {
        state.SkipWithError("the inspector did not show the task");
        return;
    }
    w.closeList("extInspectorAttachments", "extInspectorAttachmentPicker");
    w.clickInRow("extInspectorAttachments", "extInspectorAttachmentPicker");
    if (!waitFor([grid] { return grid->property("count").toInt() == kAttachmentCount; }) || !w.nextFrame()) {
        state.SkipWithError("the list did not fill");
        return;
    }
    w.timeScrollSteps(state, grid, picker->property("lineHeight").toReal());
    state.counters["tiles"] = grid->property("count").toInt();
    w.closeList("extInspectorAttachments", "extInspectorAttachmentPicker");
}

QQuickItem *subtaskList(Window &w)
{
    return w.part("extInspectorSubtasksInPlacePickerSelector")->findChild<QQuickItem *>(QStringLiteral("pickerSubtasksList_"));
}

// The list's filter field, under either name the list has had.
QQuickItem *subtaskField(Window &w)
{
    QQuickItem *picker = w.part("extInspectorSubtasksInPlacePickerSelector");
    QQuickItem *field = picker->findChild<QQuickItem *>(QStringLiteral("filterTextInput"));
    return field ? field : picker->findChild<QQuickItem *>(QStringLiteral("pickerTextFieldInput_"));
}

// The inspector's rows scrolled to the subtasks row, then the item clicked
// in the middle.
void clickSubtaskItem(Window &w, QQuickItem *target)
{
    w.part("extInspectorScrollView")->setProperty("contentY", w.part("extInspectorSubtasks")->y());
    QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier,
                      target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
}

bool subtasksShown(Window &w, int count)
{
    return w.part("extInspectorSubtasks")->property("inPlacePickerVisible").toBool()
           && subtaskList(w)->property("count").toInt() == count;
}

void BM_OpenSubtaskList(benchmark::State &state)
{
    Window &w = window();
    timeOpening(state, w, kSubtasks, "extInspectorSubtasks", "extInspectorSubtasksPicker",
                [&] { return subtasksShown(w, kSubtaskCount); });
}

// The task with 500 subtasks shown and its list open on all of them and
// drawn; false, the run stopped, otherwise.
bool openSubtaskList(benchmark::State &state, Window &w)
{
    if (!w.select(kSubtasks)) {
        state.SkipWithError("the inspector did not show the task");
        return false;
    }
    if (!w.part("extInspectorSubtasks")->property("inPlacePickerVisible").toBool())
        w.clickInRow("extInspectorSubtasks", "extInspectorSubtasksPicker");
    if (!waitFor([&] { return subtasksShown(w, kSubtaskCount); }) || !w.nextFrame()) {
        state.SkipWithError("the list did not open");
        return false;
    }
    return true;
}

// The list open with the filter field focused; each turn one key, a digit
// that narrows the list to the subtasks whose name holds it or Backspace
// that widens it again, until the list shows its new count and is drawn.
void BM_SubtaskFilterKeystroke(benchmark::State &state)
{
    Window &w = window();
    if (!openSubtaskList(state, w))
        return;
    clickSubtaskItem(w, subtaskField(w));
    // "7" stands in 95 of the names "BENCH SUBTASK 000" to "499".
    const int narrowed = 95;
    QVector<double> keys;
    bool typed = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(w.window, typed ? Qt::Key_Backspace : Qt::Key_7);
        typed = !typed;
        if (!waitFor([&] { return subtasksShown(w, typed ? narrowed : kSubtaskCount); }) || !w.nextFrame()) {
            state.SkipWithError("the list did not follow the key");
            break;
        }
        keys << timer.nsecsElapsed() / 1e6;
    }
    state.counters["median_ms"] = medianOf(keys);
}

// Each turn another task is shown (untimed), then the task with the long
// history is chosen until its 200 entries stand in the inspector and the
// frame is drawn, with the rows' lists closed. For comparison, the counter
// plain_switch_ms: one switch between two tasks without progress entries.
void BM_LoadTaskWithLongHistory(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *history = w.part("visualProgressRepeater");
    // The lists the other benchmarks opened would reload for every task.
    w.closeList("extInspectorSubtasks", "extInspectorSubtasksPicker");
    w.closeList("extInspectorAttachments", "extInspectorAttachmentPicker");
    QVector<double> loads;
    QVector<double> plainSwitches;
    for (auto _ : state) {
        state.PauseTiming();
        w.select(kSubtasks);
        QElapsedTimer plain;
        plain.start();
        const bool other = w.select(kAttachments);
        plainSwitches << plain.nsecsElapsed() / 1e6;
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (!other || !w.select(kProgress) || history->property("count").toInt() != kProgressCount) {
            state.SkipWithError("the inspector did not show the history");
            break;
        }
        loads << timer.nsecsElapsed() / 1e6;
    }
    state.counters["median_ms"] = medianOf(loads);
    state.counters["plain_switch_ms"] = medianOf(plainSwitches);
}

// Whether the list's first row shows its subtask completed; false also
// without a list.
bool firstSubtaskTicked(Window &w)
{
    auto *model = subtaskList(w)->property("model").value<QAbstractItemModel *>();
    if (!model || model->rowCount() == 0)
        return false;
    return model->index(0, 0).data(model->roleNames().key("isSelected")).toBool();
}

bool storedCompleted(const QString &uid)
{
    return !BenchDatabase::value(QSqlDatabase::database(QStringLiteral("MASTER")),
                                 QStringLiteral("select completed_dt from aiitems where uid = ?"), {uid})
                .toString()
                .isEmpty();
}

// The list open on the 500 subtasks; each turn a click on the first row,
// which completes its subtask or reopens it, until the list shows the new
// state and is drawn. The store is checked untimed.
void BM_TickSubtask(benchmark::State &state)
{
    Window &w = window();
    if (!openSubtaskList(state, w))
        return;
    const QString first = QStringLiteral("BENCH SUBTASK 000");
    QVector<double> ticks;
    for (auto _ : state) {
        const bool ticked = !firstSubtaskTicked(w);
        QElapsedTimer timer;
        timer.start();
        auto *list = subtaskList(w);
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0));
        if (!row) {
            state.SkipWithError("the list shows no first row");
            break;
        }
        clickSubtaskItem(w, row);
        if (!waitFor([&] { return firstSubtaskTicked(w) == ticked && subtasksShown(w, kSubtaskCount); })
            || !w.nextFrame()) {
            state.SkipWithError("the list did not show the tick");
            break;
        }
        ticks << timer.nsecsElapsed() / 1e6;
        state.PauseTiming();
        const bool stored = storedCompleted(first) == ticked;
        state.ResumeTiming();
        if (!stored) {
            state.SkipWithError("the tick was not stored");
            break;
        }
    }
    state.counters["median_ms"] = medianOf(ticks);
}

BENCHMARK(BM_OpenAttachmentList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AttachmentListScrollStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);
BENCHMARK(BM_OpenSubtaskList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SubtaskFilterKeystroke)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadTaskWithLongHistory)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TickSubtask)->Unit(benchmark::kMillisecond)->Iterations(20);
}

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, [] {
        PreferencesHandler::storeSetting(QStringLiteral("itemValueSelectionUIStyle"), 1);
        BenchDatabase::master(QStringLiteral("inspectorlists.tdb"), fill);
        window();
    });
}
