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
//   with its change-log and push-queue rows; on the window's own document,
//   the hidden window shown on Today until its first frame with the rows,
//   a resize across the narrow threshold, a quick add until the list shows
//   the task, the quick add's insert alone, the introduction put up over the
//   Overdue list until its five pictures are drawn, 20 swipes of its pages
//   over that list (the main thread's time per frame and the memory), and
//   the pinstripes of a 2560 x 1440 window painted until drawn;
// - the quick-add window on its own document with the real list
//   controller: a task with two contexts added by the window's "add" until
//   the cleared window is drawn, over an empty project's list and over the
//   3,000-task project's list (the difference is the list's reload), and
//   the task's filing alone with its change-log and push-queue rows; its
//   Context tab shown until drawn and a filter keystroke until drawn over
//   300 and 3,000 contexts, with the rows the list made and the memory;
// - the note window opened on the database's longest note until its first
//   frame;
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
#include "data/tasks/taskadds.h"
#include "data/values/kdhelper.h"
#include "app/qmltypes.h"
#include "app/kdglobalshandler.h"
#include "app/startupglobals.h"
#include "platform/fixturecalendargateway.h"
#include "views/aicommentinspector.h"
#include "views/aicommentinspectorhandler.h"
#include "views/aiquickaddinspector.h"
#include "views/dock/aiactiondockwidget.h"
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

#include <algorithm>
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

    explicit MyDayWindow(const char *document = MYDAY_HOST)
    {
        HeavyLists::database();
        view.rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), &handler);
        view.rootContext()->setContextProperty(QStringLiteral("kdGlobalsHandler"), globalKDGlobalsHandler());
        KDQMLHelper::prepareEngine(view.engine());
        view.setSource(QUrl::fromLocalFile(QString::fromUtf8(document)));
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

// The real window resized across the narrow threshold and back, each step
// until its new layout is drawn.
void BM_MyDayResizeAcrossNarrow(benchmark::State &state)
{
    MyDayWindow w(MYDAY_DOCUMENT);
    if (!w.item("contentPanel_"))
        qFatal("the My Day window's own document did not load");
    w.show(KDMyDayHandler::TodayTab);
    QObject *root = w.view.rootObject();
    FrameTimes times;
    for (auto _ : state) {
        const bool narrow = root->property("displayCalBoxAsOverlay").toBool();
        const int width = narrow ? 900 : 600;
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            &w.view, [&w, width] { w.view.resize(width, 640); },
            [root, narrow] { return root->property("displayCalBoxAsOverlay").toBool() != narrow; });
        if (!times.take(state, cost, "the new layout was not drawn"))
            break;
    }
    times.report(state);
}

// The real window, hidden with no list as at start-up, shown on Today as
// the top bar's button shows it, until the first frame holding its rows:
// the median showing, and the first one beside it.
void BM_MyDayShownWithToday(benchmark::State &state)
{
    MyDayWindow w(MYDAY_DOCUMENT);
    if (!w.item("contentPanel_"))
        qFatal("the My Day window's own document did not load");
    QObject *root = w.view.rootObject();
    QQuickItem *rows = w.list();
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        w.view.hide();
        w.handler.releaseTaskModel();
        dropReleased();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            &w.view,
            [&w, root] {
                w.view.show();
                QMetaObject::invokeMethod(root, "showAsOverlay", Q_ARG(QVariant, QStringLiteral("TODAY")));
            },
            [rows] { return rows->property("model").value<QObject *>() && rows->property("count").toInt() > 0; });
        if (!times.take(state, cost, "the Today list was not drawn"))
            break;
    }
    // The first showing also makes the window's surface and first scene.
    if (!times.drawn.isEmpty())
        state.counters["firstDrawnMs"] = times.drawn.first();
    state.counters["rows"] = w.handler.taskModel() ? w.handler.taskModel()->rowCount() : 0;
    times.report(state);
}

// A task typed into the real window's quick add until its list shows it.
void BM_MyDayQuickAdd(benchmark::State &state)
{
    MyDayWindow w(MYDAY_DOCUMENT);
    w.show(KDMyDayHandler::InboxTab);
    FrameTimes times;
    int added = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("Quick add %1").arg(++added);
        if (!times.take(state, w.costUntilNewRows([&w, name] { w.handler.addTaskFromMyDay(name); }),
                        "the added task was not drawn"))
            break;
        state.PauseTiming();
        dropReleased();
        state.ResumeTiming();
    }
    state.counters["rows"] = w.handler.taskModel()->rowCount();
    times.report(state);
}

// The quick add's write alone on the Inbox's model: the task with its
// review date, change-log and push-queue rows in one transaction.
void BM_MyDayQuickAddInsert(benchmark::State &state)
{
    MyDayWindow w(MYDAY_DOCUMENT);
    w.show(KDMyDayHandler::InboxTab);
    ActionModel *model = w.handler.taskModel();
    const QDateTime at = KDMyDayHandler::reviewTimeForNewTask(KDMyDayHandler::InboxTab, QDateTime::currentDateTime());
    const QString review = at.isValid() ? KDHelper::dateTimeToSQLString(at) : QString();
    int added = 0;
    for (auto _ : state) {
        TaskAdds::Beside request;
        request.aidType = 0;
        request.name = QStringLiteral("Inserted %1").arg(++added);
        request.review = review;
        if (!TaskAdds(model).addBeside(request).written) {
            state.SkipWithError("the task was not stored");
            break;
        }
    }
    state.counters["rows"] = model->rowCount();
}

// The visual descendants of root named so, those of repeaters too.
void collectNamed(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found << child;
        collectNamed(child, name, found);
    }
}

// The introduction put up over the heavy user's Overdue list until the
// first frame showing its five pictures decoded at their fitted size: the
// median opening and the first one (pictures not cached yet) beside it.
void BM_MyDayIntroOpening(benchmark::State &state)
{
    MyDayWindow w(MYDAY_DOCUMENT);
    w.show(KDMyDayHandler::OverdueTab);
    QObject *root = w.view.rootObject();
    QQuickItem *loader = w.item("firstRunOverlayLoader_");
    auto picturesShown = [loader] {
        auto *intro = loader->property("item").value<QQuickItem *>();
        if (!intro || !loader->isVisible())
            return false;
        QList<QQuickItem *> pictures;
        collectNamed(intro, QStringLiteral("swipeViewImage_"), pictures);
        return pictures.size() == 5 && std::all_of(pictures.cbegin(), pictures.cend(), [](QQuickItem *picture) {
                   return picture->property("status").toInt() == 1;
               });
    };
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(root, "hideFirstRunOverlay");
        dropReleased();
        RealMainWindow::nextFrameOf(&w.view);
        state.ResumeTiming();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            &w.view, [root] { QMetaObject::invokeMethod(root, "showFirstRunOverlay"); }, picturesShown);
        if (!times.take(state, cost, "the introduction's pictures were not drawn"))
            break;
    }
    if (!times.drawn.isEmpty())
        state.counters["firstDrawnMs"] = times.drawn.first();
    times.report(state);
}

// A swipe to the next page of the introduction over the heavy user's
// Overdue list, which the content host holds blurred beneath it, until the
// page comes to rest: the main thread's time per drawn frame of the swipe
// is the iteration's, the swipe's whole time beside it, and the memory
// after the swipes against that after the first.
void BM_MyDayIntroSwipe(benchmark::State &state)
{
    MyDayWindow w(MYDAY_DOCUMENT);
    w.show(KDMyDayHandler::OverdueTab);
    QObject *root = w.view.rootObject();
    QMetaObject::invokeMethod(root, "showFirstRunOverlay");
    auto *intro = w.item("firstRunOverlayLoader_")->property("item").value<QQuickItem *>();
    auto *pages = intro ? intro->findChild<QQuickItem *>(QStringLiteral("firstRunPages_")) : nullptr;
    auto *strip = pages ? pages->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!strip)
        qFatal("the introduction's pages did not load");
    RealMainWindow::nextFrameOf(&w.view);
    QVector<double> perFrame;
    QVector<double> whole;
    qint64 firstRss = -1;
    for (auto _ : state) {
        const int next = (pages->property("currentIndex").toInt() + 1) % 5;
        const qreal rest = next * strip->width();
        QSignalSpy frames(&w.view, &QQuickWindow::frameSwapped);
        const double cpuBefore = threadCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        pages->setProperty("currentIndex", next);
        if (!waitFor([strip, rest] { return qAbs(strip->property("contentX").toReal() - rest) < 0.5; }, 5000)
            || !RealMainWindow::nextFrameOf(&w.view)) {
            state.SkipWithError("the page did not come to rest");
            break;
        }
        const double cpuMs = (threadCpuSeconds() - cpuBefore) * 1000;
        perFrame << cpuMs / qMax(1, frames.count());
        whole << double(clock.elapsed());
        state.SetIterationTime(perFrame.last() / 1000);
        if (firstRss < 0)
            firstRss = statusKiB("VmRSS:");
    }
    const qint64 lastRss = statusKiB("VmRSS:");
    state.counters["cpuMsPerFrame"] = medianOf(perFrame);
    state.counters["swipeMs"] = medianOf(whole);
    state.counters["rssRatio"] = firstRss > 0 ? double(lastRss) / firstRss : 0;
    state.counters["rows"] = w.handler.taskModel()->rowCount();
}

// The window's pinstripes over a 2560 x 1440 window, painted anew until
// the frame shows them: the main thread's time is the iteration's.
void BM_MyDayPinstripePaint(benchmark::State &state)
{
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(QStringLiteral(MYDAY_PINSTRIPES)));
    if (!view.rootObject())
        qFatal("the pinstripes did not load");
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(2560, 1440);
    view.show();
    if (!waitFor([&view] { return view.isExposed(); }))
        qFatal("the pinstripes' window did not show");
    QObject *canvas = view.rootObject();
    QSignalSpy painted(canvas, SIGNAL(painted()));
    RealMainWindow::nextFrameOf(&view);
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const int before = painted.count();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            &view, [canvas] { QMetaObject::invokeMethod(canvas, "requestPaint"); },
            [&painted, before] { return painted.count() > before; });
        if (!RealMainWindow::timeStep(state, cost, "the pinstripes were not drawn", cpu, drawn))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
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
BENCHMARK(BM_MyDayResizeAcrossNarrow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_MyDayShownWithToday)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_MyDayQuickAdd)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_MyDayQuickAddInsert)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_MyDayPinstripePaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_MyDayIntroOpening)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_MyDayIntroSwipe)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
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

namespace {

const QString kPlaceholder = QStringLiteral("QUICK ADD TEMP");
const QString kEmptyProject = QStringLiteral("BENCH QUICK ADD PROJECT");

QSqlDatabase heavy()
{
    return HeavyLists::database();
}

// The first two contexts of the database.
QStringList twoContexts()
{
    QSqlQuery query(heavy());
    QStringList uids;
    if (query.exec(QStringLiteral("select uid from aicontexts order by uid")))
        while (uids.size() < 2 && query.next())
            uids << query.value(0).toString();
    return uids;
}

// The placeholder's links to these contexts, as the picker's clicks make
// them.
void linkToThePlaceholder(const QStringList &contexts)
{
    for (const QString &context : contexts)
        BenchDatabase::exec(heavy(),
                            QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)"),
                            {KDHelper::createUID(), kPlaceholder, context, QString()});
}

// Contexts added until the database holds that many.
void contextsUpTo(int count)
{
    int have = BenchDatabase::value(heavy(), QStringLiteral("select count(*) from aicontexts")).toInt();
    for (; have < count; ++have)
        BenchDatabase::exec(heavy(), QStringLiteral("insert into aicontexts (uid, subject, type) values (?, ?, ?)"),
                            {QStringLiteral("BENCH CONTEXT %1").arg(have), QStringLiteral("Bench context %1").arg(have),
                             QStringLiteral("C")});
}

// The quick-add window of the main window's making, its tasks handed to
// the real list controller showing that list, and shown.
struct QuickAddWindow
{
    QObject owner;
    AIActionDockWidget *list = new AIActionDockWidget(heavy(), &owner);
    AIQuickAddInspector window{AIQuickAddInspector::StandAloneStyle};

    explicit QuickAddWindow(const QString &shown)
    {
        BenchDatabase::exec(heavy(), QStringLiteral("insert into aiprojects (uid, name) select ?, ? where not exists "
                                                    "(select 1 from aiprojects where uid=?)"),
                            {kEmptyProject, QStringLiteral("Quick adds"), kEmptyProject});
        window.setModel(HeavyLists::choose(*list, shown));
        QObject::connect(list, &AIActionDockWidget::actionModelChanged, &window,
                         [this] { window.setModel(list->model()); });
        QObject::connect(&window, &AIQuickAddInspector::quickAddTask, list, &AIActionDockWidget::addNewQuickTask);
        window.showForProject(shown, true, 0, 0, false);
        if (!waitFor([this] { return window.isExposed(); }))
            qFatal("the quick-add window did not show");
        dropReleased();
        RealMainWindow::nextFrameOf(&window);
    }

    QQuickItem *part(const char *name) const
    {
        return window.rootObject()->findChild<QQuickItem *>(QLatin1String(name));
    }
    QQuickItem *contextList() const { return part("pickerContextInlineList"); }

    void selectTab(int tab) const
    {
        QMetaObject::invokeMethod(part("detailsPanel"), "selectTab", Q_ARG(QVariant, tab));
    }

    // The rows the context list has made.
    int madeRows() const
    {
        auto *rows = contextList()->property("contentItem").value<QQuickItem *>();
        return rows ? rows->childItems().size() : 0;
    }

    // The step until the first frame whose context list holds another
    // model with its rows made.
    RealMainWindow::StepCost costUntilNewContexts(const std::function<void()> &step)
    {
        QQuickItem *rows = contextList();
        QObject *before = rows->property("model").value<QObject *>();
        return RealMainWindow::costUntilDrawn(&window, step, [rows, before] {
            return rows->property("model").value<QObject *>() != before && rows->property("count").toInt() > 0;
        });
    }
};

// A titled task with two contexts added by the window's "add", until the
// cleared window is drawn: over the empty project's list, then over the
// 3,000-task project's list, which the list controller reloads.
void BM_QuickAddUntilCleared(benchmark::State &state, const QString &shown)
{
    QuickAddWindow w(shown);
    const QStringList contexts = twoContexts();
    QQuickItem *title = w.part("titleInput");
    QQuickItem *root = w.window.rootObject();
    FrameTimes times;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        title->setProperty("text", QStringLiteral("Quick task %1").arg(++added));
        linkToThePlaceholder(contexts);
        RealMainWindow::nextFrameOf(&w.window);
        state.ResumeTiming();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            &w.window, [root] { QMetaObject::invokeMethod(root, "doOp", Q_ARG(QVariant, "add"), Q_ARG(QVariant, "")); },
            [title] { return title->property("text").toString().isEmpty(); });
        if (!times.take(state, cost, "the cleared window was not drawn"))
            break;
    }
    state.counters["rows"] = w.list->model()->rowCount();
    state.counters["links"] =
        BenchDatabase::value(heavy(), QStringLiteral("select count(*) from aiitemcontext where itemuid=?"), {kPlaceholder})
            .toInt();
    times.report(state);
}

// The quick-added task's filing alone: the task with the placeholder's
// two contexts, its change-log and push-queue rows, in one transaction.
void BM_QuickAddFiling(benchmark::State &state)
{
    QObject owner;
    auto *list = new AIActionDockWidget(heavy(), &owner);
    ActionModel *model = HeavyLists::choose(*list, kEmptyProject);
    const QStringList contexts = twoContexts();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        linkToThePlaceholder(contexts);
        TaskAdds::Filing filing;
        filing.project = kEmptyProject;
        TaskAdds::FiledTask task;
        task.name = QStringLiteral("Filed task %1").arg(++added);
        filing.tasks = {task};
        filing.templateUID = kPlaceholder;
        state.ResumeTiming();
        if (!TaskAdds(model).file(filing).written) {
            state.SkipWithError("the task was not filed");
            break;
        }
        state.PauseTiming();
        BenchDatabase::exec(heavy(), QStringLiteral("delete from aiitemcontext where itemuid=?"), {kPlaceholder});
        state.ResumeTiming();
    }
}

// The Context tab shown from the Note tab until its list is drawn, over
// that many contexts: the rows made near the view and the memory.
void BM_QuickAddContextTab(benchmark::State &state)
{
    contextsUpTo(int(state.range(0)));
    QuickAddWindow w(kEmptyProject);
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        w.selectTab(0);
        dropReleased();
        RealMainWindow::nextFrameOf(&w.window);
        state.ResumeTiming();
        if (!times.take(state, w.costUntilNewContexts([&w] { w.selectTab(2); }), "the context list was not drawn"))
            break;
    }
    state.counters["contexts"] = w.contextList()->property("count").toInt();
    state.counters["rowsMade"] = w.madeRows();
    state.counters["rssMB"] = BenchDatabase::residentBytes() / 1048576.0;
    times.report(state);
}

// One keystroke in the Context tab's filter until the filtered list is
// drawn, over that many contexts.
void BM_QuickAddContextFilterKey(benchmark::State &state)
{
    contextsUpTo(int(state.range(0)));
    QuickAddWindow w(kEmptyProject);
    w.selectTab(2);
    RealMainWindow::nextFrameOf(&w.window);
    QQuickItem *picker = w.part("pickerContextInlinePicker_");
    // The first letters of a listed name, typed one after the other.
    const QString name =
        BenchDatabase::value(heavy(), QStringLiteral("select subject from aicontexts order by subject limit 1")).toString();
    const QStringList keys = {name.left(1), name.left(2), name.left(3)};
    FrameTimes times;
    int step = 0;
    for (auto _ : state) {
        const QString filter = keys.at(step++ % keys.size());
        if (!times.take(state, w.costUntilNewContexts([picker, filter] { picker->setProperty("text", filter); }),
                        "the filtered list was not drawn"))
            break;
        state.PauseTiming();
        dropReleased();
        state.ResumeTiming();
    }
    state.counters["contexts"] = w.contextList()->property("count").toInt();
    state.counters["rowsMade"] = w.madeRows();
    state.counters["rssMB"] = BenchDatabase::residentBytes() / 1048576.0;
    times.report(state);
}

// A note window made and shown on the task with the database's longest
// note, until its first frame; closed untimed. With a size, that note is
// first made as long from the database's rich notes.
void BM_NoteWindowOnTheLongestNote(benchmark::State &state)
{
    QObject owner;
    auto *list = new AIActionDockWidget(heavy(), &owner);
    ActionModel *model = HeavyLists::choose(*list, kBigProject);
    const QString uid = BenchDatabase::value(heavy(), QStringLiteral("select uid from aiitems where comment is not null "
                                                                     "order by length(comment) desc limit 1"))
                            .toString();
    if (state.range(0) > 0)
        BenchDatabase::exec(heavy(), QStringLiteral("update aiitems set comment=?, delegatedto='1' where uid=?"),
                            {BenchDatabase::richNotesUpTo(heavy(), int(state.range(0))), uid});
    const int bytes = model->getItemHTMLCommentForUID(uid).size();
    QVector<double> drawn;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto window = std::make_unique<AICommentInspector>();
        RealMainWindow::FrameWatch watch(window.get(), clock, [] { return true; });
        window->setModel(model);
        window->showForTask(uid, true);
        const qint64 drawnAt = watch.drawnAt();
        if (drawnAt < 0) {
            state.SkipWithError("the note window was not drawn");
            break;
        }
        state.SetIterationTime(drawnAt / 1000.0);
        drawn << double(drawnAt);
        state.PauseTiming();
        window.reset();
        dropReleased();
        state.ResumeTiming();
    }
    state.counters["bytes"] = bytes;
    state.counters["drawnMs"] = medianOf(drawn);
}

}

BENCHMARK_CAPTURE(BM_QuickAddUntilCleared, EmptyList, kEmptyProject)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);
BENCHMARK_CAPTURE(BM_QuickAddUntilCleared, BigList, kBigProject)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(BM_QuickAddFiling)->Unit(benchmark::kMillisecond);
// Contexts are only added: the runs over 300 go first.
BENCHMARK(BM_QuickAddContextTab)->Arg(300)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_QuickAddContextFilterKey)->Arg(300)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_QuickAddContextTab)->Arg(3000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_QuickAddContextFilterKey)->Arg(3000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_NoteWindowOnTheLongestNote)->Arg(0)->Arg(100 * 1024)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
