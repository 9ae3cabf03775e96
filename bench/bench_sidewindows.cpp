// The side windows on the heavy-user database (bench/heavydb.h, 50,000
// tasks) plus one project of 3,000 tasks:
// - saving a task note from a note window over the big project's list:
//   the cached edit compared by uid, the note and its rich-text flag in one
//   logged write, and the editor reloaded from the written row;
// - My Day's lists on the program's own documents, hosted by the tests'
//   stand-in My Day window document (tests/qml/myday) in a window of their
//   own with the real My Day handler: the Today and Overdue lists from
//   the model's making until the first frame showing its rows, a tab
//   switch until drawn, a scroll step of the Overdue list (the main
//   thread's time, the frame's beside it), the memory of the Overdue list
//   scrolled from its top to its end against its first view, the calendar
//   list of 28 days with 40 events each until drawn, and one completion
//   with its change-log and push-queue rows;
// - the note editor alone in a window of its own: a 100 KB note of the
//   database's notes loaded until the frame is drawn, the ribbon's refresh
//   after a caret move, and the editor made with 500 font families. The
//   note opened in the main window's own panel is bench_inspectorrows'
//   BM_NoteOpenedUntilDrawn: here the panel's document is the tests'
//   stand-in.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/heavylists.h"
#include "bench/processstatus.h"
#include "bench/realmainwindow.h"
#include "data/tasks/actionmodel.h"
#include "app/qmltypes.h"
#include "platform/calendargateway.h"
#include "views/aicommentinspector.h"
#include "views/aicommentinspectorhandler.h"
#include "views/kdmydayhandler.h"
#include "views/kdqmlhelper.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using HeavyLists::kBigProject;

void dropReleased()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_SaveTaskNote(benchmark::State &state)
{
    QObject owner;
    auto *list = new AIActionDockWidget(HeavyLists::database(), &owner);
    HeavyLists::choose(*list, kBigProject);
    dropReleased();
    const QString uid = list->model()->index(10, ActionModel::UIDColumn).data(Qt::EditRole).toString();
    AICommentInspector window;
    window.setModel(list->model());
    window.showForTask(uid, false);
    int edit = 0;
    for (auto _ : state) {
        window.cachedCommentChanged(uid, QStringLiteral("<p>note %1</p>").arg(++edit));
        window.saveCachedUpdate();
    }
    state.counters["rows"] = list->model()->rowCount();
}

// My Day's lists on the program's documents in a window of their own,
// with the real handler on the heavy-user database.
struct MyDayWindow
{
    KDMyDayHandler handler;
    QQuickView view;

    MyDayWindow()
    {
        HeavyLists::database();
        view.rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), &handler);
        KDQMLHelper::prepareEngine(view.engine());
        view.setSource(QUrl::fromLocalFile(QStringLiteral(MYDAY_HOST)));
        if (!view.rootObject())
            qFatal("the My Day lists did not load");
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(900, 640);
        view.show();
        if (!waitFor([this] { return view.isExposed(); }))
            qFatal("the My Day window did not show");
        handler.setRootObject(view.rootObject());
    }

    QQuickItem *item(const char *name) const { return view.rootObject()->findChild<QQuickItem *>(QLatin1String(name)); }
    QQuickItem *panel() const { return item("taskPanel_"); }
    QQuickItem *list() const { return item("taskListView_"); }

    // The tab's list built, shown and drawn, untimed.
    void show(int tab)
    {
        panel()->setProperty("selectedTab", tab);
        handler.updateModelForMyDay();
        dropReleased();
        RealMainWindow::nextFrameOf(&view);
    }

    // The step's cost until the first frame whose list holds a model other
    // than before with its rows made.
    RealMainWindow::StepCost costUntilNewRows(const std::function<void()> &step)
    {
        QQuickItem *rows = list();
        QObject *before = rows->property("model").value<QObject *>();
        return RealMainWindow::costUntilDrawn(&view, step, [rows, before] {
            return rows->property("model").value<QObject *>() != before && rows->property("count").toInt() > 0;
        });
    }
};

// The frames of a run: each iteration's time is its frame's, from the
// step's start, with the main thread's CPU time kept beside it.
struct FrameTimes
{
    QVector<double> cpu;
    QVector<double> drawn;

    // False, the run stopped, when no frame showed the step.
    bool take(benchmark::State &state, const RealMainWindow::StepCost &cost, const char *notDrawn)
    {
        return RealMainWindow::timeStep(state, cost, notDrawn, cpu, drawn, true);
    }

    void report(benchmark::State &state) const
    {
        state.counters["cpuMs"] = medianOf(cpu);
        state.counters["drawnMs"] = medianOf(drawn);
    }
};

// Model built and set until its first frame.
void BM_MyDayModel(benchmark::State &state, int tab)
{
    MyDayWindow w;
    w.show(tab);
    FrameTimes times;
    for (auto _ : state) {
        if (!times.take(state, w.costUntilNewRows([&w] { w.handler.updateModelForMyDay(); }), "the list was not drawn"))
            break;
        state.PauseTiming();
        dropReleased();
        state.ResumeTiming();
    }
    state.counters["rows"] = w.handler.taskModel()->rowCount();
    times.report(state);
}

// A click's selection of the tab from another one, until drawn.
void BM_MyDayTabSwitch(benchmark::State &state, int tab)
{
    MyDayWindow w;
    const int other = tab == KDMyDayHandler::InboxTab ? KDMyDayHandler::TodayTab : KDMyDayHandler::InboxTab;
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        w.show(other);
        state.ResumeTiming();
        const RealMainWindow::StepCost cost = w.costUntilNewRows(
            [&w, tab] { QMetaObject::invokeMethod(w.panel(), "changeTabBarSelection", Q_ARG(QVariant, tab)); });
        if (!times.take(state, cost, "the tab's list was not drawn"))
            break;
    }
    state.counters["rows"] = w.handler.taskModel()->rowCount();
    times.report(state);
}

// Three rows a step through the Overdue list: the main thread's time is
// the iteration's.
void BM_MyDayScrollStep(benchmark::State &state)
{
    MyDayWindow w;
    w.show(KDMyDayHandler::OverdueTab);
    RealMainWindow::timeScrollStepsIn(&w.view, state, w.list(), 3 * 32);
    state.counters["rows"] = w.handler.taskModel()->rowCount();
}

// The Overdue list from its first view to its end a view at a time, each
// step drawn: the memory at the end against the first view's.
void BM_MyDayOverdueMemory(benchmark::State &state)
{
    MyDayWindow w;
    for (auto _ : state) {
        w.show(KDMyDayHandler::OverdueTab);
        settled(20000);
        const qint64 first = statusKiB("VmRSS:");
        QQuickItem *rows = w.list();
        const qreal end = rows->property("contentHeight").toReal() - rows->height();
        int steps = 0;
        for (qreal y = rows->height(); y < end + rows->height(); y += rows->height(), ++steps) {
            rows->setProperty("contentY", qMin(y, end));
            RealMainWindow::nextFrameOf(&w.view);
        }
        settled(20000);
        const qint64 last = statusKiB("VmRSS:");
        state.counters["steps"] = steps;
        state.counters["rssFirstMB"] = first / 1024.0;
        state.counters["rssEndMB"] = last / 1024.0;
        state.counters["rssRatio"] = first > 0 ? double(last) / first : 0;
    }
    state.counters["rows"] = w.handler.taskModel()->rowCount();
}

// 28 days of 40 events each, the calendar list without a model before:
// the model built and handed over until its first frame.
void BM_MyDayCalendarFirstFrame(benchmark::State &state)
{
    auto *calendar = new FixtureCalendarGateway;
    const QDate today = QDate::currentDate();
    for (int day = 0; day < 28; ++day) {
        for (int n = 0; n < 40; ++n) {
            CalendarEvent event;
            event.subject = QStringLiteral("Event %1 of day %2").arg(n).arg(day);
            event.entryId = QStringLiteral("EV-%1-%2").arg(day).arg(n);
            event.start = QDateTime(today.addDays(day), QTime(6, 0)).addSecs(n * 900);
            event.end = event.start.addSecs(900);
            event.color = QColor(QStringLiteral("#56b1ff"));
            calendar->addEvent(event);
        }
    }
    CalendarGateway::setInstance(calendar);
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"))
        .setValue(QStringLiteral("calsidebarPeriodeSelection"), 4);
    MyDayWindow w;
    w.handler.setGlobalEventStoreEnabled(true);
    QQuickItem *grid = w.item("calendarGridList_");
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        w.view.rootObject()->setProperty("_calendarSelectionModel", QVariant::fromValue<QObject *>(nullptr));
        RealMainWindow::nextFrameOf(&w.view);
        state.ResumeTiming();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            &w.view, [&w] { w.handler.reloadCalendar(); },
            [grid] { return grid->property("count").toInt() == 28 * 41; });
        if (!times.take(state, cost, "the calendar list was not drawn"))
            break;
    }
    state.counters["rows"] = grid->property("count").toInt();
    times.report(state);
    CalendarGateway::setInstance(nullptr);
}

// A Today task ticked off with its change-log and push-queue rows, and
// opened again untimed.
void BM_MyDayCompletion(benchmark::State &state)
{
    MyDayWindow w;
    w.show(KDMyDayHandler::TodayTab);
    ActionModel *model = w.handler.taskModel();
    QString uid;
    for (int row = 0; row < model->rowCount() && uid.isEmpty(); ++row) {
        const QString candidate = model->index(row, ActionModel::UIDColumn).data(Qt::EditRole).toString();
        if (!w.handler.hasOpenSubtasks(candidate))
            uid = candidate;
    }
    if (uid.isEmpty()) {
        state.SkipWithError("no Today task without open subtasks");
        return;
    }
    for (auto _ : state) {
        if (!w.handler.setCompletedStateForUID(true, uid)) {
            state.SkipWithError("the task was not completed");
            break;
        }
        state.PauseTiming();
        w.handler.setCompletedStateForUID(false, uid);
        state.ResumeTiming();
    }
    state.counters["rows"] = model->rowCount();
}

}

BENCHMARK(BM_SaveTaskNote)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MyDayModel, Today, int(KDMyDayHandler::TodayTab))->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_MyDayModel, Overdue, int(KDMyDayHandler::OverdueTab))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_MyDayTabSwitch, Today, int(KDMyDayHandler::TodayTab))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_MyDayTabSwitch, Inbox, int(KDMyDayHandler::InboxTab))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_MyDayTabSwitch, Overdue, int(KDMyDayHandler::OverdueTab))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_MyDayScrollStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);
BENCHMARK(BM_MyDayOverdueMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MyDayCalendarFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_MyDayCompletion)->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char **argv)
{
    BenchRun::isolate("offscreen");
    prepareWindowsAsTheProgramDoes();
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    qRegisterMetaType<ActionModel *>();
    QmlTypes::registerAll();
    HeavyLists::database();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

namespace {

// The note editor in a window of its own with the window's formatting
// handler, as the note window holds it.
struct NoteEditorWindow
{
    QQmlEngine engine;
    AICommentInspectorHandler handler;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> editor;

    NoteEditorWindow()
    {
        QmlTypes::publishContext(&engine);
        engine.rootContext()->setContextProperty(QStringLiteral("QtCommentHandler"), &handler);
        window.resize(800, 600);
        window.show();
    }

    QQuickItem *make()
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/HTMLEditorItem.qml")));
        editor.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!editor) {
            qFatal("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        editor->setParentItem(window.contentItem());
        return editor.get();
    }

    void load(const QString &note)
    {
        editor->setProperty("_isLoading", true);
        editor->setProperty("text", note);
        editor->setProperty("_isLoading", false);
    }
};

void BM_NoteEditorAloneUntilDrawn(benchmark::State &state)
{
    NoteEditorWindow w;
    w.make();
    const QString note = BenchDatabase::richNotesUpTo(HeavyLists::database(), 100 * 1024);
    for (auto _ : state) {
        w.load(note);
        w.window.grabWindow();
        state.PauseTiming();
        w.load(QString());
        w.window.grabWindow();
        state.ResumeTiming();
    }
    state.counters["bytes"] = note.size();
}

void BM_NoteRibbonRefreshAfterACaretMove(benchmark::State &state)
{
    NoteEditorWindow w;
    QQuickItem *editor = w.make();
    w.load(BenchDatabase::richNotesUpTo(HeavyLists::database(), 20 * 1024));
    QObject *text = editor->findChild<QObject *>(QStringLiteral("textArea"));
    const int length = text->property("length").toInt();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        text->setProperty("cursorPosition", (++step * 7919) % length);
        state.ResumeTiming();
        QMetaObject::invokeMethod(editor, "updateRibbonUIForSelection");
    }
}

void BM_NoteEditorMadeWithFamilies(benchmark::State &state)
{
    NoteEditorWindow w;
    QStringList families;
    for (int i = 0; i < state.range(0); ++i)
        families << QStringLiteral("Family %1").arg(i, 3, 10, QLatin1Char('0'));
    w.handler.setFontFamilyList(families);
    for (auto _ : state) {
        w.make();
        state.PauseTiming();
        w.editor.reset();
        dropReleased();
        state.ResumeTiming();
    }
}

}

BENCHMARK(BM_NoteEditorAloneUntilDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteRibbonRefreshAfterACaretMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteEditorMadeWithFamilies)->Arg(500)->Unit(benchmark::kMillisecond);
