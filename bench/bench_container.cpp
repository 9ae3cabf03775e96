// The main container in the real main window with the real controllers on
// the heavy-user database (bench/heavydb.h, 50,000 tasks) plus a project of
// 2,000 top-level tasks shown as the program's list rows. Run under Xvfb
// with the xcb platform, so that frames are really drawn.
//
// Under callgrind (--instr-atstart=no --collect-atstart=no)
// BM_RibbonSearchCharacter counts the steps it times only, and writes one
// profile for each argument set.
//
// A Down key through the window and the document's key handler until the
// next row is selected and the frame showing it has been drawn: under
// 100 ms. One scroll step of the task area (the flickable's handler and the
// scene controller's scrollBarMoved): under 16 ms, one frame.
//
// The right side bar, open over that list: a click on its next-task button
// until the inspector shows the next task and the frame with it is drawn,
// under 100 ms. Expanding the bar until the list is refitted to the
// narrower task area: the wall time holds the width animation's set 120 ms;
// the work of the expansion (CPU) and one refit of the list, under 100 ms.
//
// The same with the Down key of the task view, median over 50 steps: under
// 100 ms; the inspector's loading step alone as a figure of its own.
//
// The inspector's project picker (1,500 projects) and context picker (300
// contexts), from the request until the list is filled and drawn: under
// 100 ms each.
// One key typed into the open context picker's search field until the
// narrowed list is drawn, and the inspector filled from the task's values
// with the context picker open (its list rebuilt for each of the five
// context rows) until drawn: under 100 ms each.
//
// With in-place picking, a task of 12 people pills and 200 progress entries
// loaded into the inspector until it shows them and the frame is drawn;
// the project row's in-place list (1,500 projects) and the people row's
// in-place context list (300 contexts) opened until filled and drawn:
// under 100 ms each.
//
// The scope menu (1,500 projects) and the library's project menu, from the
// request until the rows are in the menu and drawn: under 100 ms each.
//
// The list pickers' own cost, their model set as the container's openers
// set it (a string list from the scene controller assigned to the picker's
// model) on a picker already shown, until the first frame showing the first
// entry is drawn: the scope menu's string list picker with 1,400 project
// names and the note editor's font family picker with 500 family names,
// under 100 ms each (cpuMs: the main thread's share). One step of the scope
// menu's list of 1,400 names by three rows until drawn: under 16 ms of the
// main thread's CPU time. A picker document the program does not ship is
// skipped.
//
// One scroll step of the list until its frame is drawn, with the frozen
// glass on and off: under 33 ms with the glass, on the OpenGL scene graph.
//
// The library dock hidden and shown again, each until the list is refitted
// to the wider or narrower task area and the frame is drawn: under 100 ms.
// One resize step of the dock by a mouse move over its pressed resizer,
// until the list is refitted and drawn: under 100 ms; staleFrames counts
// the frames of a step that show the dock's new width beside the list's
// old one.
//
// The project settings inspector opened over that list through the scene
// controller, until it holds the project's values and the frame with it is
// drawn: under 100 ms.
// In it, the participants' and the default people's in-place lists (300
// contexts) opened, and a participant's link switched in the open list
// until the reloaded inspector and its rebuilt list are drawn: each under
// 100 ms.
//
// One character typed into the ribbon's search field until the narrowed
// list is drawn: under 100 ms after the scene controller's 50 ms delay
// (the counter afterDelayMs), timed for the first character into an empty
// field and for the last one of a task's name; framesAfter counts the
// frames swapped within 250 ms after the narrowed list's own, and
// lastFrameAfterMs says how long after it the last of them came. The first
// click into the field in a process, once the start has settled, until the
// frame showing the field active is drawn (clickMs: the click's own
// handling on the main thread); it runs before every other case, once per
// process. Both give the glyphs the scene graph made meanwhile and the
// time their upload took (glyphs, glyphUploadMs). One resize step of the window until the
// frame is drawn, with the ribbon shown and hidden: the difference is the
// ribbon's tab row, under 16 ms. A full collection of the script heap with
// the whole list shown, as a figure of its own.
//
// The ribbon's action bar: one resize step of the window across which the
// Tasks row drops or takes back labels, until the frame is drawn: under
// 16 ms. LIBRARY's "Expand all" on the projects tab (1,500 projects, the
// tree collapsed before each turn) until the sidebar's list holds every row
// and the frame is drawn: under 200 ms. VIEW's "Task List" on the
// 2,000-task project shown as a board, until the list's rows are made, its
// button is marked and the frame is drawn: under 500 ms.
//
// The appearance picker over that list: a preset clicked until the list is
// reloaded in the preset's density and drawn, under 500 ms; "Frame" on the
// customise page until the library pane is restyled and drawn, under
// 100 ms; the picker opened and its customise page pushed, until drawn,
// under 100 ms each; and the picker's making as makePanels() makes it, a
// figure to quote.

#include "app/mainwindowqmlintegrated.h"
#include "app/modernsettingsdialog.h"
#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "bench/perfwindow.h"
#include "bench/programwindows.h"
#include "bench/realmainwindow.h"
#include "platform/localzonecache.h"
#include "views/map/aiactionmapwidget.h"
#include "views/map/documentnames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QJSValue>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace {
const quint32 kSeed = 20240501;
const int kProjectTasks = 2000;
const QString kProject = QStringLiteral("BENCH CONTAINER PROJECT");

bool fill(QSqlDatabase db)
{
    if (!HeavyUserDatabase::generate(db, kSeed) || !db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProject, QStringLiteral("Container project")});
    for (int i = 0; ok && i < kProjectTasks; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("BENCH CONTAINER TASK %1").arg(i, 4, 10, QLatin1Char('0')),
                                    kProject, QString());
    return db.commit() && ok;
}

// The count a statement selects; -1 when it cannot be read.
int countOf(QSqlDatabase db, const QString &sql)
{
    const QVariant count = BenchDatabase::value(db, sql);
    return count.isValid() ? count.toInt() : -1;
}

const QString kHeavyTask = QStringLiteral("BENCH CONTAINER TASK 0001");
const int kHeavyPills = 12;
const int kHeavyProgress = 200;

// The second task of the project given people in every role and a long
// progress history; once, the database being kept between runs.
bool addHeavyInspectorTask(QSqlDatabase db)
{
    const int present = countOf(db, QStringLiteral("select count(*) from aiitemcontext where uid like 'BENCH HEAVY%'"));
    if (present != 0)
        return present > 0;
    QSqlQuery contexts(db);
    if (!contexts.exec(QStringLiteral("select uid from aicontexts order by uid limit %1").arg(kHeavyPills))
        || !db.transaction())
        return false;
    const QString roles = QStringLiteral("RACI");
    bool ok = true;
    for (int i = 0; ok && contexts.next(); ++i)
        ok = BenchDatabase::exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type, "
                                                    "deleted_flag) values (?, ?, ?, ?, 0)"),
                                 {QStringLiteral("BENCH HEAVY C%1").arg(i), kHeavyTask, contexts.value(0),
                                  QString(roles.at(i % 4))});
    const QDateTime start = QDateTime(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC);
    for (int i = 0; ok && i < kHeavyProgress; ++i)
        ok = BenchDatabase::exec(db, QStringLiteral("insert into aiitemprogress (uid, itemuid, processedby, results, "
                                                    "progresspercent, entrydts) values (?, ?, ?, ?, ?, ?)"),
                                 {QStringLiteral("BENCH HEAVY P%1").arg(i), kHeavyTask, QStringLiteral("Ann"),
                                  QStringLiteral("Step %1").arg(i), i % 101,
                                  start.addSecs(3600 * i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"))});
    return db.commit() && ok;
}

struct Window : RealMainWindow
{
    QQuickItem *flickable = nullptr;

    Window()
    {
        // Keys go to the focused item of the active window.
        window->requestActivate();
        if (!waitFor([this] { return window->isActive(); }))
            qFatal("the main window did not become active");
        showProject(kProject, kProjectTasks);
        flickable = item("flickableItem");
    }

    void callRoot(const char *function)
    {
        QMetaObject::invokeMethod(item("mapLayoutItem"), function);
    }

    void press(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QGuiApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QGuiApplication::sendEvent(window, &release);
    }
};

Window &window()
{
    static Window *shared = new Window();
    return *shared;
}

QQuickItem *selectedNode(AIActionMapWidget *scene)
{
    QQuickItem *node = scene->currentItem();
    return node && node->property("isSelected").toBool() ? node : nullptr;
}

void BM_DownStep(benchmark::State &state)
{
    Window &w = window();
    w.scene()->selectItemByUID(QStringLiteral("BENCH CONTAINER TASK 0000"), false);
    if (!waitFor([&w] { return selectedNode(w.scene()) != nullptr; })) {
        state.SkipWithError("no first selection");
        return;
    }
    int steps = 0;
    for (auto _ : state) {
        const QString before = w.scene()->currentUID();
        w.press(Qt::Key_Down);
        const bool moved = waitFor([&w, &before] {
            return w.scene()->currentUID() != before && selectedNode(w.scene()) != nullptr;
        });
        if (!moved || !w.nextFrame()) {
            state.SkipWithError("the selection did not move or was not drawn");
            break;
        }
        ++steps;
    }
    state.counters["steps"] = steps;
    state.counters["rows"] = w.scene()->nodes().size();
}

void BM_ScrollStep(benchmark::State &state)
{
    Window &w = window();
    const int step = 40;
    const qreal bottom = w.flickable->property("contentHeight").toReal() - w.flickable->height();
    QSignalSpy moves(w.window->findChild<QObject *>(QStringLiteral("mapScrollView")), SIGNAL(scrollViewMoved()));
    for (auto _ : state) {
        qreal y = w.flickable->property("contentY").toReal() + step;
        if (y > bottom) {
            state.PauseTiming();
            w.flickable->setProperty("contentY", 0);
            y = step;
            state.ResumeTiming();
        }
        w.flickable->setProperty("contentY", y);
    }
    state.counters["moves"] = moves.size();
    state.counters["contentHeight"] = w.flickable->property("contentHeight").toReal();
}

// One scroll step of the list until the frame showing it has been drawn,
// with the frozen glass of the bars and the side bars on (argument 1) or
// switched off through solid backgrounds (0). The glass captures the task
// area under the bars live, so every step renders them again: target
// 33 ms a step with the glass. Run on the OpenGL scene graph (without
// QT_QUICK_BACKEND), the only back end that draws the blur.
void BM_ScrollFrameWithGlass(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *root = w.item("mapLayoutItem");
    const int code = state.range(0) ? 0 : 1;
    for (const char *bar : {"ribbonBarSolidBackgroundColor_", "librarySolidBackgroundColor_",
                            "filterBarSolidBackgroundColor_", "inspectorSolidBackgroundColor_"})
        root->setProperty(bar, code);
    const int step = 40;
    const qreal bottom = w.flickable->property("contentHeight").toReal() - w.flickable->height();
    w.flickable->setProperty("contentY", 0);
    w.nextFrame();
    QSignalSpy frames(w.window, &QQuickWindow::frameSwapped);
    int drawn = 0;
    for (auto _ : state) {
        qreal y = w.flickable->property("contentY").toReal() + step;
        if (y > bottom) {
            state.PauseTiming();
            w.flickable->setProperty("contentY", 0);
            w.nextFrame();
            y = step;
            state.ResumeTiming();
        }
        frames.clear();
        w.flickable->setProperty("contentY", y);
        if (!frames.wait(1000)) {
            state.SkipWithError("the scrolled frame was not drawn");
            break;
        }
        ++drawn;
    }
    state.counters["frames"] = drawn;
    state.counters["opengl"] = w.window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
}

// The inspector the side bar loaded. The loader is looked up once: a search
// of the window's tree through 2,000 rows at every poll would be timed too.
QQuickItem *inspectorOf(Window &w)
{
    static QPointer<QQuickItem> loader;
    if (!loader)
        loader = w.item("sbrInspectorLoader_");
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

bool inspectorShows(Window &w, const QString &uid)
{
    QQuickItem *inspector = inspectorOf(w);
    return inspector && inspector->isVisible() && inspector->property("itemUID").toString() == uid;
}

// The side bar open over the list with the first task in the inspector.
bool openSideBarOnFirstTask(Window &w)
{
    w.callRoot("preloadInspector");
    w.callRoot("showSideBarRight");
    w.scene()->selectItemByUID(QStringLiteral("BENCH CONTAINER TASK 0000"), false);
    return waitFor([&w] {
        return inspectorShows(w, QStringLiteral("BENCH CONTAINER TASK 0000"))
               && w.item("sbrNavigationBarLabel")->isVisible();
    });
}

// Each turn takes one step of the task selection until the inspector shows
// the newly selected task and the frame with it is drawn; the steps' wall
// times in milliseconds.
QVector<double> stepsUntilInspectorShows(benchmark::State &state, Window &w, const std::function<void()> &step)
{
    QVector<double> steps;
    if (!openSideBarOnFirstTask(w)) {
        state.SkipWithError("the inspector did not show the first task");
        return steps;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QString before = w.scene()->currentUID();
        step();
        const bool shown = waitFor([&w, &before] {
            const QString now = w.scene()->currentUID();
            return now != before && inspectorShows(w, now);
        });
        if (!shown || !w.nextFrame()) {
            state.SkipWithError("the inspector did not follow the step");
            break;
        }
        steps << timer.nsecsElapsed() / 1e6;
    }
    return steps;
}

void BM_NextTaskButton(benchmark::State &state)
{
    Window &w = window();
    // The button is placed once the side bar is open, before the first step.
    QPoint at;
    const QVector<double> steps = stepsUntilInspectorShows(state, w, [&w, &at] {
        if (at.isNull()) {
            QQuickItem *button = w.item("navBarNextTaskButton_");
            at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        }
        QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, at);
    });
    state.counters["steps"] = steps.size();
}

// The side bar open over the list: a Down key through the window until the
// inspector shows the next task and the frame with it is drawn.
void BM_InspectorDownStep(benchmark::State &state)
{
    Window &w = window();
    const QVector<double> steps = stepsUntilInspectorShows(state, w, [&w] { w.press(Qt::Key_Down); });
    state.counters["median_ms"] = medianOf(steps);
    state.counters["steps"] = steps.size();
}

// The loading step alone, on the task the inspector shows.
void BM_InspectorInitUIFromValues(benchmark::State &state)
{
    Window &w = window();
    if (!openSideBarOnFirstTask(w)) {
        state.SkipWithError("the inspector did not show the first task");
        return;
    }
    QQuickItem *inspector = inspectorOf(w);
    QVector<double> calls;
    for (auto _ : state) {
        QElapsedTimer call;
        call.start();
        QMetaObject::invokeMethod(inspector, "initUIFromValues");
        calls << call.nsecsElapsed() / 1e6;
    }
    state.counters["median_ms"] = medianOf(calls);
}

// The inspector in place mode over the first task, as the setting makes it.
QQuickItem *inPlaceInspector(benchmark::State &state, Window &w)
{
    PreferencesHandler::storeSetting(QStringLiteral("itemValueSelectionUIStyle"), 1);
    QQuickItem *inspector = openSideBarOnFirstTask(w) ? inspectorOf(w) : nullptr;
    if (inspector) {
        w.scene()->loadInspectorValues();
        if (!waitFor([inspector] { return inspector->property("useInPlacePickers").toBool(); }))
            inspector = nullptr;
    }
    if (!inspector)
        state.SkipWithError("the inspector did not show the first task in place mode");
    return inspector;
}

void usePopUpPickers(Window &w)
{
    PreferencesHandler::storeSetting(QStringLiteral("itemValueSelectionUIStyle"), 0);
    w.scene()->loadInspectorValues();
}

int pillCount(QQuickItem *inspector)
{
    int pills = 0;
    for (const char *role : {"raci_R_PillCount", "raci_A_PillCount", "raci_C_PillCount", "raci_I_PillCount"})
        pills += inspector->property(role).toInt();
    return pills;
}

// From the selection of the heavy task until the inspector shows its 12
// pills and 200 progress entries and the frame is drawn; the first task is
// selected again between turns.
void BM_InspectorLoadsHeavyTask(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *inspector = inPlaceInspector(state, w);
    if (!inspector)
        return;
    QQuickItem *history = w.item("visualProgressRepeater");
    auto shows = [&] {
        return inspectorShows(w, kHeavyTask) && pillCount(inspector) == kHeavyPills
               && history->property("count").toInt() == kHeavyProgress;
    };
    for (auto _ : state) {
        state.PauseTiming();
        w.scene()->selectItemByUID(QStringLiteral("BENCH CONTAINER TASK 0000"), false);
        const bool back = waitFor([&w] { return inspectorShows(w, QStringLiteral("BENCH CONTAINER TASK 0000")); });
        w.nextFrame();
        state.ResumeTiming();
        w.scene()->selectItemByUID(kHeavyTask, false);
        if (!back || !waitFor(shows) || !w.nextFrame()) {
            state.SkipWithError("the inspector did not show the heavy task");
            break;
        }
    }
    state.counters["pills"] = pillCount(inspector);
    state.counters["entries"] = history->property("count").toInt();
    usePopUpPickers(w);
}

// A row's button steps in place mode until its in-place list has its new
// model and the frame is drawn; the area is closed between turns.
void openInPlaceList(benchmark::State &state, const char *rowName, const char *steps, const QVariant &argument,
                     const char *selectorName, const char *modelName, const std::function<int(QObject *)> &rows)
{
    Window &w = window();
    QQuickItem *inspector = inPlaceInspector(state, w);
    if (!inspector)
        return;
    QQuickItem *row = inspector->findChild<QQuickItem *>(QLatin1String(rowName));
    QQuickItem *selector = inspector->findChild<QQuickItem *>(QLatin1String(selectorName));
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(inspector, "hideAllInplacePicker");
        selector->setProperty(modelName, QVariant());
        w.nextFrame();
        state.ResumeTiming();
        if (argument.isValid())
            QMetaObject::invokeMethod(row, steps, Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(row, steps);
        auto model = [&] { return selector->property(modelName).value<QObject *>(); };
        if (!waitFor([&] { return selector->isVisible() && model() && rows(model()) > 0; }) || !w.nextFrame()) {
            state.SkipWithError("the in-place list did not fill");
            break;
        }
        shown = rows(model());
    }
    QMetaObject::invokeMethod(inspector, "hideAllInplacePicker");
    state.counters["rows"] = shown;
    usePopUpPickers(w);
}

// The project list's view holds every row of its model.
void BM_OpenInPlaceProjectList(benchmark::State &state)
{
    Window &w = window();
    // Looked up once: a search through the window's 2,000 rows would be timed.
    QQuickItem *list = w.item("pickerProjectInlineList");
    openInPlaceList(state, "extInspectorProject", "buttonSteps", QVariant(), "extInspectorProjectInPlacePickerSelector",
                    "projectModel", [list](QObject *model) {
                        const int rows = qobject_cast<QAbstractItemModel *>(model)->rowCount();
                        return list && list->property("count").toInt() == rows ? rows : 0;
                    });
}

// The people row opened on R; its context list's view holds every row of
// its model.
void BM_OpenInPlacePeopleList(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *selector = w.item("extInspectorRACIInPlacePickerSelector");
    QQuickItem *list = selector ? selector->findChild<QQuickItem *>(QStringLiteral("pickerContextInlineList")) : nullptr;
    openInPlaceList(state, "extInspectorRACI", "roleSteps", QVariant(0), "extInspectorRACIInPlacePickerSelector",
                    "contextModel", [list](QObject *model) {
                        const int rows = qobject_cast<QAbstractItemModel *>(model)->rowCount();
                        return list && list->property("count").toInt() == rows ? rows : 0;
                    });
}

// From the call until the bar stands at its full width, its last step done,
// and the list refitted to the narrower task area (the refit follows each
// width change 1 ms later). The width animation itself runs a set 120 ms;
// refit_ms is one forced refit of the list to the task area's width.
void BM_ExpandSideBar(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *bar = w.item("mapSideBarRight");
    QQuickItem *caption = w.item("sbrNavigationBarLabel");
    QQuickItem *strip = w.item("sbrCollapsedMouseArea");
    QQuickItem *list = w.item("mapContainer");
    QQuickItem *root = w.item("mapLayoutItem");
    const qreal wide = root->property("detailsInspectorWidth").toReal();
    const qreal narrow = 32 * root->property("pixelScaleFactor").toReal();
    auto expanded = [bar, caption, wide] { return bar->width() == wide && caption->isVisible(); };
    // The list's width beside the open bar, once settled.
    w.callRoot("showSideBarRight");
    waitFor(expanded);
    QTest::qWait(200);
    const qreal fitted = list->width();
    // The list is refitted 1 ms after the bar's last step, not with it.
    auto collapse = [&] {
        w.callRoot("hideSideBarRight");
        return waitFor([bar, strip, narrow] { return bar->width() == narrow && strip->property("enabled").toBool(); })
            && waitFor([list, fitted] { return list->width() != fitted; });
    };
    if (!collapse()) {
        state.SkipWithError("the bar did not collapse or the list kept its width");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!collapse()) {
            state.SkipWithError("the bar did not collapse");
            break;
        }
        state.ResumeTiming();
        w.callRoot("showSideBarRight");
        if (!waitFor([&] { return expanded() && list->width() == fitted; })) {
            state.SkipWithError("the bar did not expand or the list was not refitted");
            break;
        }
    }
    QElapsedTimer refit;
    refit.start();
    w.scene()->setMapSizeByMax(int(list->width()), int(list->height()), true, false);
    state.counters["refit_ms"] = refit.nsecsElapsed() / 1e6;
    state.counters["rows"] = w.scene()->nodes().size();
}

// Each turn closes every picker, then times the request until the picker
// is shown, filled and drawn; rows() counts the rows it lists.
void timeOpening(benchmark::State &state, Window &w, const std::function<void()> &request, QQuickItem *picker,
                 const std::function<bool()> &filled, const std::function<int()> &rows)
{
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.callRoot("hideAllPicker");
        w.nextFrame();
        state.ResumeTiming();
        request();
        if (!waitFor([&] { return picker->isVisible() && filled(); }) || !w.nextFrame()) {
            state.SkipWithError("the picker did not show its rows");
            break;
        }
        shown = rows();
    }
    w.callRoot("hideAllPicker");
    state.counters["rows"] = shown;
}

// The inspector's request for a list picker until the picker is shown with
// its list filled (the list view holds every row of its new model) and the
// frame with it is drawn: under 100 ms. The heavy database has 1,500
// projects and 300 contexts.
void openListPicker(benchmark::State &state, const std::function<void(QObject *)> &request, const char *pickerName,
                    const char *listName)
{
    Window &w = window();
    if (!openSideBarOnFirstTask(w)) {
        state.SkipWithError("the inspector did not show the first task");
        return;
    }
    QQuickItem *inspector = inspectorOf(w);
    QQuickItem *picker = w.item(pickerName);
    // Inside the popover: the inspector's in-place list has the same name.
    QQuickItem *list = picker ? picker->findChild<QQuickItem *>(QLatin1String(listName)) : nullptr;
    auto filled = [list] {
        auto *model = qobject_cast<QAbstractItemModel *>(list->property("model").value<QObject *>());
        return model && model->rowCount() > 0 && list->property("count").toInt() == model->rowCount();
    };
    timeOpening(
        state, w, [&] { request(inspector); }, picker, filled, [list] { return list->property("count").toInt(); });
}

void BM_OpenProjectPicker(benchmark::State &state)
{
    openListPicker(
        state, [](QObject *inspector) { QMetaObject::invokeMethod(inspector, "showProjectPicker"); },
        "taskProjectPicker", "pickerProjectInlineList");
}

void BM_OpenContextPicker(benchmark::State &state)
{
    openListPicker(
        state,
        [](QObject *inspector) { QMetaObject::invokeMethod(inspector, "showContextPicker", Q_ARG(QString, QString())); },
        "taskContextPicker", "pickerContextInlineList");
}

// The container's picker of that name; the container makes its pickers
// after the window's first frame, null if it has not within 10 s.
QQuickItem *madePicker(Window &w, const char *name)
{
    QQuickItem *picker = nullptr;
    waitFor([&] { return (picker = w.item(name)) != nullptr; });
    return picker;
}

// The entries of a list picker's model: a string list, or a script array
// a document made.
int entryCount(QObject *picker)
{
    const QVariant model = picker->property("model");
    if (model.userType() == qMetaTypeId<QJSValue>())
        return model.value<QJSValue>().property(QStringLiteral("length")).toInt();
    return model.toList().size();
}

// A container request for a menu until the menu is shown with every row of
// the controller's list in its model and the frame with it is drawn:
// under 100 ms. The scope menu lists the 1,500 projects of the heavy
// database; the library's project menu looks the selected project up
// among them. The menu's model is read rather than its list's rows, which
// its document may make only while they are shown.
void openMenu(benchmark::State &state, const char *requester, const char *request, const char *pickerName,
              int rowCount)
{
    Window &w = window();
    QQuickItem *picker = madePicker(w, pickerName);
    if (!picker) {
        state.SkipWithError("the container has not made its pickers");
        return;
    }
    auto filled = [picker, rowCount] { return rowCount > 0 && entryCount(picker) == rowCount; };
    timeOpening(
        state, w, [&] { QMetaObject::invokeMethod(w.item(requester), request); }, picker, filled,
        [picker] { return entryCount(picker); });
}

// Whether a text item shown under root reads text. A view's rows are not
// its QObject children: the items are walked, hidden ones left out.
bool showsText(QQuickItem *root, const QString &text)
{
    if (!root->isVisible())
        return false;
    if (root->inherits("QQuickText") && root->property("text").toString() == text)
        return true;
    const QList<QQuickItem *> children = root->childItems();
    return std::any_of(children.cbegin(), children.cend(),
                       [&text](QQuickItem *child) { return showsText(child, text); });
}

// The first names of the database's projects in the library's order, as
// many as asked for: a string list like those the scene controller hands
// a list picker.
QStringList projectNames(int count)
{
    QStringList names;
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.prepare(QStringLiteral("select name from aiprojects where name <> '' order by name limit ?"));
    query.addBindValue(count);
    if (query.exec()) {
        while (query.next())
            names << query.value(0).toString();
    }
    return names;
}

// A list picker shown with no rows, its list at the top, and that frame
// drawn: what a turn sets its model on.
void emptyShown(Window &w, QQuickItem *picker)
{
    picker->setProperty("model", QStringList());
    picker->setVisible(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.nextFrame();
}

// Each turn sets the shown picker's model to names as the program does (a
// string list assigned to its model, the marks cleared) and ends with the
// first frame whose synchronisation found the first name shown: the wall
// time until then is the turn's, cpuMs the main thread's share of it.
// Between turns the model is emptied and that frame drawn.
void timeModelUntilDrawn(benchmark::State &state, Window &w, QQuickItem *picker, const QStringList &names)
{
    if (names.isEmpty()) {
        state.SkipWithError("no names to list");
        return;
    }
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        state.PauseTiming();
        emptyShown(w, picker);
        state.ResumeTiming();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window,
            [picker, &names] {
                picker->setProperty("model", names);
                QMetaObject::invokeMethod(picker, "resetSelection");
            },
            [picker, &names] { return showsText(picker, names.first()); });
        if (cost.drawnMs < 0 || entryCount(picker) != names.size()) {
            state.SkipWithError("the picker did not list the names or was not drawn");
            break;
        }
        state.SetIterationTime(double(cost.drawnMs) / 1000);
        cpu << cost.cpuMs;
        drawn << double(cost.drawnMs);
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["entries"] = entryCount(picker);
}

const int kLongListEntries = 1400;

// The container's scope menu, a string list picker of a set height whose
// further rows scroll, shown over the list; 1,400 project names set as its
// model until drawn: under 100 ms.
void BM_StringListModelUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = madePicker(w, "scopeBarPicker");
    if (!picker) {
        state.SkipWithError("the container has not made its pickers");
        return;
    }
    timeModelUntilDrawn(state, w, picker, projectNames(kLongListEntries));
    w.callRoot("hideAllPicker");
}

// The font family picker as the note editor holds it: 160 by 160 scaled
// pixels below its ribbon button, here over the task list of the main
// window, in the window's engine and context. 500 family names, the
// installed ones first, then numbered copies of them: under 100 ms.
const int kFontFamilies = 500;

QStringList fontFamilies(int count)
{
    QStringList installed = QFontDatabase().families();
    if (installed.isEmpty())
        installed << QStringLiteral("Sans");
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString &family = installed.at(i % installed.size());
        names << (i < installed.size() ? family : QStringLiteral("%1 %2").arg(family).arg(i / installed.size() + 1));
    }
    return names;
}

// Declared as the note editor declares it, below a button at (400, 200).
const char kFontFamilyHost[] = "import QtQuick 2.10\n"
                               "import \"qrc:/QMLUI/Map\"\n"
                               "PickerFontFamily {\n"
                               "    x: 400\n"
                               "    y: 200\n"
                               "    z: 1000\n"
                               "    width: 160 * pixelScaleFactor\n"
                               "    height: 160 * pixelScaleFactor\n"
                               "    pointToX: 400 + Math.round(width / 2)\n"
                               "    pointToY: y\n"
                               "    visible: false\n"
                               "}\n";

void BM_FontFamilyModelUntilDrawn(benchmark::State &state)
{
    if (!shipsMapDocument(state, "PickerFontFamily"))
        return;
    Window &w = window();
    QQmlComponent component(&w.engine);
    component.setData(kFontFamilyHost, QUrl(QStringLiteral("qrc:/bench/FontFamilyHost.qml")));
    std::unique_ptr<QQuickItem> picker(qobject_cast<QQuickItem *>(component.create()));
    if (!picker) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    picker->setParentItem(w.window->contentItem());
    timeModelUntilDrawn(state, w, picker.get(), fontFamilies(kFontFamilies));
}

// The scrolling area of a list picker: the one it offers its hosts, else
// the first under it.
QQuickItem *listFlickable(QQuickItem *picker)
{
    if (auto *offered = picker->property("flickableItem").value<QQuickItem *>())
        return offered;
    for (QQuickItem *child : picker->childItems()) {
        if (child->inherits("QQuickFlickable"))
            return child;
        if (QQuickItem *found = listFlickable(child))
            return found;
    }
    return nullptr;
}

// The scope menu listing 1,400 project names, shown over the list: one
// step of its list by three rows, a wheel notch's lines, until the frame
// showing the list moved is drawn: under 16 ms of the main thread's CPU
// time (the time reported, cpuMs); drawnMs is the wall time until that
// frame. At the end of the list it starts again from the top.
void BM_StringListScrollStep(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = madePicker(w, "scopeBarPicker");
    const QStringList names = projectNames(kLongListEntries);
    if (!picker || names.isEmpty()) {
        state.SkipWithError("the container has not made its pickers or there are no names");
        return;
    }
    emptyShown(w, picker);
    picker->setProperty("model", names);
    w.nextFrame();
    QQuickItem *list = listFlickable(picker);
    if (!list || !showsText(picker, names.first())) {
        state.SkipWithError("the picker does not show its list");
        w.callRoot("hideAllPicker");
        return;
    }
    const int lineHeight = picker->property("lineHeight").toInt();
    const qreal step = 3 * (lineHeight > 0 ? lineHeight : 24 * picker->property("pixelScaleFactor").toReal());
    w.timeScrollSteps(state, list, step);
    state.counters["entries"] = entryCount(picker);
    w.callRoot("hideAllPicker");
}

// Runs last: it shows the Everything list, whose rows span every project,
// and takes the scope names from it as the scope bar does.
void BM_OpenScopeMenu(benchmark::State &state)
{
    Window &w = window();
    w.controller.goToUID(QStringLiteral("INTERNAL REVIEW EVERYTHING"));
    const bool listed = waitFor([&w] {
        w.scene()->setCurrentFilterSelector(0);
        return w.scene()->currentViewProjectNameList().size() > 1500;
    });
    if (!listed) {
        state.SkipWithError("the Everything list did not span the projects");
        return;
    }
    openMenu(state, "mapExtScopeBar", "showScopePicker", "scopeBarPicker", w.scene()->scopePickerList().size());
}

void BM_OpenProjectsActionMenu(benchmark::State &state)
{
    Window &w = window();
    w.scene()->setProjectDockVisible(true);
    // A project chosen in the library adds its own rows.
    w.item("menu_content_")->setProperty("selectedUID", kProject);
    openMenu(state, "menu_content_", "showProjectsActionPicker", "projectsActionPicker",
             w.scene()->projectsActionPickerList().size());
}

// The list refitted away from the width it had, and that frame drawn.
bool listRefitted(Window &w, qreal before)
{
    QQuickItem *list = w.item("mapContainer");
    return waitFor([list, before] { return list->width() != before; }) && w.nextFrame();
}

qreal listWidth(Window &w)
{
    return w.item("mapContainer")->width();
}

void BM_ToggleDock(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *root = w.item("mapLayoutItem");
    w.scene()->setProjectDockVisible(true);
    QTest::qWait(400);
    for (auto _ : state) {
        const qreal before = listWidth(w);
        w.scene()->setProjectDockVisible(!root->property("projectDockVisible").toBool());
        if (!listRefitted(w, before)) {
            state.SkipWithError("the list did not follow the dock");
            break;
        }
    }
    w.scene()->setProjectDockVisible(true);
    state.counters["rows"] = w.scene()->nodes().size();
}

void BM_ResizeDockStep(benchmark::State &state)
{
    Window &w = window();
    w.scene()->setProjectDockVisible(true);
    QQuickItem *dock = w.item("projectDock_");
    QQuickItem *resizer = w.item("projectDock_Resizer_");
    QTest::qWait(400);
    const QPoint from = resizer->mapToScene(QPointF(0, resizer->height() / 2)).toPoint();
    QTest::mouseMove(w.window, from);
    QTest::mousePress(w.window, Qt::LeftButton, Qt::NoModifier, from);
    // Frames synchronised with the dock at its new width beside the list
    // at its old one, read on the render thread while the main thread
    // waits for the synchronisation.
    QQuickItem *list = w.item("mapContainer");
    std::atomic<int> stale{0};
    qreal dockBefore = dock->width();
    qreal listBefore = list->width();
    const QMetaObject::Connection counted = QObject::connect(
        w.window, &QQuickWindow::beforeSynchronizing, w.window,
        [&] {
            if (dock->width() != dockBefore && list->width() == listBefore)
                ++stale;
        },
        Qt::DirectConnection);
    int step = 0;
    for (auto _ : state) {
        const qreal before = listWidth(w);
        dockBefore = dock->width();
        listBefore = before;
        step = !step;
        QTest::mouseMove(w.window, from + QPoint(step ? 30 : 0, 0));
        if (!listRefitted(w, before)) {
            state.SkipWithError("the dock did not follow the resizer");
            break;
        }
    }
    QObject::disconnect(counted);
    QTest::mouseRelease(w.window, Qt::LeftButton, Qt::NoModifier, from);
    state.counters["width"] = dock->width();
    state.counters["staleFrames"] = benchmark::Counter(stale, benchmark::Counter::kAvgIterations);
}

// The rows of a list left behind are freed in slices while the program is
// idle, as between a user's steps; a turn that left them would time their
// freeing and pile up a whole list's rows each turn.
bool retiredRowsFreed(Window &w)
{
    return waitFor([&w] { return w.scene()->rowsLeftToFree() == 0; }, 60000);
}

// The glyphs the scene graph made and uploaded while the log stands, read
// from the scene graph's glyph timing lines (on the render thread); other
// lines go on as before.
class GlyphLog
{
public:
    GlyphLog()
    {
        s_glyphs = 0;
        s_uploadMs = 0;
        QLoggingCategory::setFilterRules(QStringLiteral("qt.scenegraph.time.glyph.debug=true"));
        s_previous = qInstallMessageHandler(&GlyphLog::handle);
    }
    ~GlyphLog()
    {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    GlyphLog(const GlyphLog &) = delete;
    GlyphLog &operator=(const GlyphLog &) = delete;

    int glyphs() const { return s_glyphs; }
    int uploadMs() const { return s_uploadMs; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        static const QRegularExpression line(QStringLiteral("(\\d+) glyphs prepared in \\d+ms, rendering=\\d+, upload=(\\d+)"));
        const QRegularExpressionMatch match = context.category && qstrcmp(context.category, "qt.scenegraph.time.glyph") == 0
                                                  ? line.match(message)
                                                  : QRegularExpressionMatch();
        if (!match.hasMatch()) {
            s_previous(type, context, message);
            return;
        }
        s_glyphs += match.captured(1).toInt();
        s_uploadMs += match.captured(2).toInt();
    }

    static std::atomic<int> s_glyphs;
    static std::atomic<int> s_uploadMs;
    static QtMessageHandler s_previous;
};

std::atomic<int> GlyphLog::s_glyphs{0};
std::atomic<int> GlyphLog::s_uploadMs{0};
QtMessageHandler GlyphLog::s_previous = nullptr;

// Set once the ribbon's search field has been active in this process.
bool searchFieldWasActive = false;

// The times on a clock at which the window swapped its frames, from the
// log's making on; swaps come on the render thread.
class SwapLog
{
public:
    SwapLog(QQuickWindow *window, QElapsedTimer clock)
        : m_times(std::make_shared<Times>())
    {
        auto times = m_times;
        m_swapped = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [times, clock] {
                QMutexLocker lock(&times->mutex);
                times->at << clock.elapsed();
            },
            Qt::DirectConnection);
    }
    ~SwapLog() { QObject::disconnect(m_swapped); }
    SwapLog(const SwapLog &) = delete;
    SwapLog &operator=(const SwapLog &) = delete;

    QVector<qint64> after(qint64 time) const
    {
        QMutexLocker lock(&m_times->mutex);
        QVector<qint64> later;
        for (qint64 at : qAsConst(m_times->at)) {
            if (at > time)
                later << at;
        }
        return later;
    }

private:
    struct Times
    {
        QMutex mutex;
        QVector<qint64> at;
    };
    std::shared_ptr<Times> m_times;
    QMetaObject::Connection m_swapped;
};

void BM_RibbonSearchFirstActivation(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *field = w.item("searchFieldInputDesktop");
    QQuickItem *frame = field->parentItem();
    if (searchFieldWasActive || field->hasActiveFocus()) {
        state.SkipWithError("the field was active before: run this benchmark alone");
        return;
    }
    // As a user who clicks once the start has settled: the documents made
    // after the first frame, the backstage last, are there, and no frame
    // is asked for before the click.
    QQuickItem *backstage = w.item("mapExtRibbonBackstageLoader_");
    if (!backstage || !waitFor([backstage] { return backstage->property("item").value<QQuickItem *>(); }, 20000)
        || !retiredRowsFreed(w)) {
        state.SkipWithError("the start did not settle");
        return;
    }
    QTest::qWait(1000);
    double clickMs = 0;
    double drawnMs = 0;
    int glyphs = 0;
    int uploadMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Left of the reset mark's strip.
        const QPoint at = frame->mapToScene(QPointF(frame->width() / 3, frame->height() / 2)).toPoint();
        const GlyphLog made;
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        RealMainWindow::FrameWatch watch(w.window, clock, [field] { return field->hasActiveFocus(); });
        QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, at);
        clickMs = clock.nsecsElapsed() / 1e6;
        searchFieldWasActive = true;
        if (!field->hasActiveFocus()) {
            state.SkipWithError("the click did not activate the field");
            break;
        }
        drawnMs = watch.drawnAt();
        if (drawnMs < 0) {
            state.SkipWithError("the active field was not drawn");
            break;
        }
        glyphs = made.glyphs();
        uploadMs = made.uploadMs();
    }
    state.counters["clickMs"] = clickMs;
    state.counters["drawnMs"] = drawnMs;
    // What the scene graph made of glyphs between the click and that frame.
    state.counters["glyphs"] = glyphs;
    state.counters["glyphUploadMs"] = uploadMs;
    QMetaObject::invokeMethod(w.item("mapExtRibbonBar"), "clearSearch");
}

void BM_RibbonSearchCharacter(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *ribbon = w.item("mapExtRibbonBar");
    QQuickItem *field = w.item("searchFieldInputDesktop");
    const int all = w.listedRows();
    // The first character into an empty field, or the last of a task's name.
    const QString typed = state.range(0) ? QStringLiteral("CONTAINER TASK 199") : QString();
    double totalMs = 0;
    double modelMs = 0;
    int characters = 0;
    int framesAfter = 0;
    double lastFrameAfterMs = 0;
    int glyphs = 0;
    int uploadMs = 0;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(ribbon, "clearSearch");
        QMetaObject::invokeMethod(ribbon, "activateSearch");
        searchFieldWasActive = true;
        if (!waitFor([&w, all] { return w.listedRows() == all; }) || !field->hasActiveFocus()) {
            state.SkipWithError("the whole list did not come back");
            break;
        }
        if (!typed.isEmpty()) {
            const ActionModel *whole = w.scene()->model();
            field->setProperty("text", typed);
            waitFor([&w, whole] { return w.scene()->model() != whole && w.scene()->rowsMadeSoFar() > 0; });
        }
        if (!retiredRowsFreed(w)) {
            state.SkipWithError("the rows of the whole list were not freed");
            break;
        }
        if (!w.nextFrame()) {
            state.SkipWithError("no frame");
            break;
        }
        const ActionModel *before = w.scene()->model();
        state.ResumeTiming();
        PerfWindow profiled;
        QElapsedTimer clock;
        clock.start();
        // A search reaches across every list: the rows are the search's.
        const auto narrowed = [&w, before] { return w.scene()->model() != before && w.scene()->rowsMadeSoFar() > 0; };
        // The frame showing them may be synchronised before the wait below
        // sees the rows: it is watched from the key on.
        RealMainWindow::FrameWatch watch(w.window, clock, narrowed);
        const SwapLog swaps(w.window, clock);
        const GlyphLog made;
        CALLGRIND_TOGGLE_COLLECT;
        QTest::keyClick(w.window, state.range(0) ? Qt::Key_9 : Qt::Key_7);
        if (!waitFor(narrowed)) {
            state.SkipWithError("the list was not narrowed");
            break;
        }
        modelMs += clock.nsecsElapsed() / 1e6;
        // Read where the frame is swapped: slices the list runs once it
        // is drawn are not part of the character.
        const qint64 drawnAt = watch.drawnAt();
        if (drawnAt < 0) {
            state.SkipWithError("the filtered list was not drawn");
            break;
        }
        totalMs += drawnAt;
        ++characters;
        // Frames that follow the narrowed list's own with nothing typed.
        state.PauseTiming();
        QTest::qWait(int(qMax<qint64>(0, drawnAt + (RUNNING_ON_VALGRIND ? 10000 : 250) - clock.elapsed())));
        CALLGRIND_TOGGLE_COLLECT;
        const QVector<qint64> later = swaps.after(drawnAt);
        framesAfter += later.size();
        if (!later.isEmpty())
            lastFrameAfterMs += later.last() - drawnAt;
        glyphs += made.glyphs();
        uploadMs += made.uploadMs();
        state.ResumeTiming();
    }
    CALLGRIND_DUMP_STATS_AT(QByteArray("search-" + QByteArray::number(int(state.range(0)))).constData());
    state.counters["rows"] = w.scene()->nodes().size();
    state.counters["afterDelayMs"] = characters ? totalMs / characters - 50 : 0;
    state.counters["framesAfter"] = characters ? double(framesAfter) / characters : 0;
    state.counters["lastFrameAfterMs"] = characters ? lastFrameAfterMs / characters : 0;
    // From the key until 250 ms after the narrowed list's frame.
    state.counters["glyphs"] = characters ? double(glyphs) / characters : 0;
    state.counters["glyphUploadMs"] = characters ? double(uploadMs) / characters : 0;
    // Until the new list's rows stand in the scene, the delay included.
    state.counters["rowsMs"] = characters ? modelMs / characters : 0;
    QMetaObject::invokeMethod(ribbon, "clearSearch");
    waitFor([&w, all] { return w.listedRows() == all; });
}

// A full collection of the script heap while the whole list stands: what
// a collection adds to any step it falls into. Its rows are nearly all the
// heap holds.
void BM_ScriptHeapCollection(benchmark::State &state)
{
    Window &w = window();
    if (!waitFor([&w] { return w.listedRows() >= kProjectTasks; }) || !retiredRowsFreed(w)) {
        state.SkipWithError("the whole list is not shown");
        return;
    }
    w.engine.collectGarbage();
    for (auto _ : state)
        w.engine.collectGarbage();
    state.counters["rows"] = w.scene()->nodes().size();
}

void BM_WindowResizeStep(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *root = w.item("mapLayoutItem");
    root->setProperty("ribbonBarVisible", state.range(0) != 0);
    const QSize size = w.window->size();
    w.nextFrame();
    int step = 0;
    double widthMs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        step = !step;
        const int width = size.width() - (step ? 16 : 0);
        clock.start();
        w.window->resize(width, size.height());
        if (!waitFor([root, width] { return int(root->width()) == width; })) {
            state.SkipWithError("the window did not take its new width");
            break;
        }
        widthMs += clock.nsecsElapsed() / 1e6;
        if (!w.nextFrame()) {
            state.SkipWithError("the window did not draw its new width");
            break;
        }
    }
    // Until the scene holds the new width; the rest is the frame.
    state.counters["widthMs"] = widthMs / qMax<qint64>(1, state.iterations());
    w.window->resize(size);
    waitFor([root, &size] { return int(root->width()) == size.width(); });
    root->setProperty("ribbonBarVisible", true);
}

// A button of a panel's row by its label; the row is the panel's one child.
QQuickItem *panelButton(Window &w, const char *panel, const QString &label)
{
    const QList<QQuickItem *> rows = w.item(panel)->childItems();
    for (QQuickItem *child : rows.value(0) ? rows.first()->childItems() : QList<QQuickItem *>()) {
        if (child->property("label").toString() == label)
            return child;
    }
    return nullptr;
}

void clickOn(Window &w, QQuickItem *item)
{
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, at);
}

// The number of the Tasks row's children that keep their label. The row is
// looked up once: a search of the window's tree through 2,000 rows would be
// timed too.
int labelledTasks(Window &w)
{
    static QPointer<QQuickItem> tasks;
    if (!tasks)
        tasks = w.item("ribbonPanelTasks");
    const QList<QQuickItem *> row = tasks->childItems().first()->childItems();
    int kept = 0;
    while (kept < row.size() && !row.at(kept)->property("showIconOnly").toBool())
        ++kept;
    return kept;
}

// The window resized to the width and the frame drawn; false if either
// did not come.
bool resizeWindow(Window &w, int width, int height)
{
    QQuickItem *root = w.item("mapLayoutItem");
    w.window->resize(width, height);
    return waitFor([root, width] { return int(root->width()) == width; }) && w.nextFrame();
}

// Notes when the window's resize event arrives, before the window handles it.
class ResizeClock : public QObject
{
public:
    explicit ResizeClock(QObject *window) { window->installEventFilter(this); }
    QElapsedTimer clock;
    qint64 arrivedAt = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            arrivedAt = clock.nsecsElapsed();
        return false;
    }
};

// Besides the step's wall time: afterResizeMs, from the window's resize
// event until the frame is drawn, without the window system's round trip;
// and refitMs, the six rows' fittings alone, which every width change runs
// (its Tasks row reset and flagged again): the median round, since a
// collection of the script heap that falls into one round costs a hundred
// times a fitting and made the mean read 34-38 ms; refitSlowestMs shows it.
void BM_RibbonRowRefitStep(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *tasks = w.item("ribbonPanelTasks");
    w.item("mapExtRibbonBar")->setProperty("selectedTab", 1);
    const QSize size = w.window->size();
    const QList<QQuickItem *> row = tasks->childItems().first()->childItems();
    int full = 0;
    for (QQuickItem *child : row)
        full += child->property("fullWidth").toInt();
    // Two widths a label apart, both narrower than the row's labels need.
    const int beside = size.width() - int(tasks->width());
    int widths[] = {beside + full * 7 / 10, 0};
    if (!resizeWindow(w, widths[0], size.height())) {
        state.SkipWithError("the window did not take its new width");
        return;
    }
    const int wide = labelledTasks(w);
    widths[1] = widths[0];
    while (widths[1] > beside && labelledTasks(w) == wide) {
        widths[1] -= 20;
        resizeWindow(w, widths[1], size.height());
    }
    ResizeClock resized(w.window);
    resized.clock.start();
    double afterResize = 0;
    int step = 0;
    int kept[2] = {wide, wide};
    for (auto _ : state) {
        step = !step;
        if (!resizeWindow(w, widths[step], size.height())) {
            state.SkipWithError("the window did not take its new width");
            break;
        }
        afterResize += (resized.clock.nsecsElapsed() - resized.arrivedAt) / 1e6;
        kept[step] = labelledTasks(w);
    }
    w.window->removeEventFilter(&resized);
    QList<QQuickItem *> panelRows;
    for (const char *panel : {"ribbonPanelTasks", "ribbonPanelLibrary", "ribbonPanelShare", "ribbonPanelView",
                              "ribbonPanelHelp", "ribbonPanelDebug"})
        panelRows << w.item(panel)->childItems().first();
    QVector<double> refits;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer refit;
        refit.start();
        for (QQuickItem *row : qAsConst(panelRows))
            QMetaObject::invokeMethod(row, "adjustRibbonSize");
        refits << refit.nsecsElapsed() / 1e6;
    }
    state.counters["refitMs"] = medianOf(refits);
    state.counters["refitSlowestMs"] = *std::max_element(refits.cbegin(), refits.cend());
    state.counters["afterResizeMs"] = afterResize / state.iterations();
    state.counters["labelsDropped"] = kept[0] - kept[1];
    resizeWindow(w, size.width(), size.height());
}

// The library's project tree collapsed before each turn; each turn ends
// when the sidebar's list holds every row of the tree and is drawn.
void BM_LibraryExpandAll(benchmark::State &state)
{
    Window &w = window();
    w.scene()->setProjectDockVisible(true);
    w.scene()->selectLibraryTab(1);
    w.item("mapExtRibbonBar")->setProperty("selectedTab", 2);
    QQuickItem *expand = panelButton(w, "ribbonPanelLibrary", QStringLiteral("Expand all"));
    ProjectListModel *tree = w.scene()->projectModel();
    if (!expand || !tree || !w.nextFrame()) {
        state.SkipWithError("no Expand all button or project tree");
        return;
    }
    QQuickItem *deckList = nullptr;
    for (QQuickItem *child : w.item("rootScrollView")->findChildren<QQuickItem *>()) {
        if (child->inherits("QQuickListView"))
            deckList = child;
    }
    w.scene()->libraryExpandAll();
    const int all = tree->rowCount();
    auto listed = [tree, deckList, all] {
        return tree->rowCount() == all && deckList->property("count").toInt() == all;
    };
    if (!deckList || !waitFor(listed)) {
        state.SkipWithError("the sidebar does not list the project tree");
        return;
    }
    int collapsed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.scene()->libraryCollapseAll();
        collapsed = tree->rowCount();
        w.nextFrame();
        state.ResumeTiming();
        clickOn(w, expand);
        if (!waitFor(listed) || !w.nextFrame()) {
            state.SkipWithError("the tree was not expanded");
            break;
        }
    }
    state.counters["rows"] = all;
    state.counters["collapsedRows"] = collapsed;
    w.item("mapExtRibbonBar")->setProperty("selectedTab", 1);
}

void BM_ViewAsTaskList(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *ribbon = w.item("mapExtRibbonBar");
    ribbon->setProperty("selectedTab", 4);
    QQuickItem *list = panelButton(w, "ribbonPanelView", QStringLiteral("Task List"));
    if (!list || !w.nextFrame()) {
        state.SkipWithError("no Task List button");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        w.scene()->viewAsKanban();
        const bool board = waitFor([&w, ribbon] {
            return !w.scene()->swimLanes().isEmpty()
                   && ribbon->property("currentMapStyle").toInt() == int(ViewStyle::Kanban);
        });
        if (!board || !retiredRowsFreed(w) || !w.nextFrame()) {
            state.SkipWithError("the board did not show");
            break;
        }
        state.ResumeTiming();
        clickOn(w, list);
        // Until the list's first view is made and drawn, as the list's own
        // first paint is timed: asking for every row would make all 2,000.
        const bool listed = waitFor(
            [&w, list] {
                return w.scene()->mapStyle() == ViewStyle::Tree && w.scene()->swimLanes().isEmpty()
                       && w.scene()->rowsMadeSoFar() > 0 && w.listRows() >= kProjectTasks
                       && list->property("selected").toBool();
            },
            60000);
        if (!listed || !w.nextFrame()) {
            state.SkipWithError("the list did not come back");
            break;
        }
    }
    state.counters["rows"] = w.listRows();
    ribbon->setProperty("selectedTab", 1);
}

void BM_ShowProjectSettings(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *host = w.item("mapExtPSInspector");
    for (auto _ : state) {
        state.PauseTiming();
        w.scene()->hideLibraryInspector();
        w.nextFrame();
        state.ResumeTiming();
        w.scene()->showLibraryInspector();
        QQuickItem *details = w.item("mapExtPSInspectorDetails");
        QQuickItem *title = details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorTitleInput")) : nullptr;
        if (!host->isVisible() || !details || details->property("projectUID").toString() != kProject || !title
            || title->property("itemTitle").toString() != QLatin1String("Container project") || !w.nextFrame()) {
            state.SkipWithError("the project settings inspector did not show the project");
            break;
        }
    }
    w.scene()->hideLibraryInspector();
}

// The project settings inspector shown on the project, with the defaults
// behaviour stored as given and its rows filled from it; null, the run
// stopped, otherwise.
QQuickItem *shownProjectSettings(benchmark::State &state, Window &w, int defaultsBehaviour)
{
    BenchDatabase::exec(KDDBHelper::masterDatabase(),
                        QStringLiteral("update aiprojects set defaults_behaviour = ? where uid = ?"),
                        {defaultsBehaviour, kProject});
    w.scene()->showLibraryInspector();
    w.scene()->reloadValuesForProjectSettingsInspector();
    QQuickItem *details = w.item("mapExtPSInspectorDetails");
    if (!details || !details->isVisible() || details->property("projectUID").toString() != kProject
        || details->property("projectDefaultsBehaviour").toInt() != defaultsBehaviour || !w.nextFrame()) {
        state.SkipWithError("the project settings inspector did not show the project");
        return nullptr;
    }
    return details;
}

void closeProjectSettings(Window &w)
{
    BenchDatabase::exec(KDDBHelper::masterDatabase(),
                        QStringLiteral("update aiprojects set defaults_behaviour = 0 where uid = ?"), {kProject});
    w.scene()->hideLibraryInspector();
}

// A project inspector's context list: its model, and its view holding
// every row of it.
int shownListRows(QQuickItem *selector)
{
    auto *model = qobject_cast<QAbstractItemModel *>(selector->property("contextModel").value<QObject *>());
    QQuickItem *list = selector->findChild<QQuickItem *>(QStringLiteral("pickerContextInlineList"));
    const int rows = model ? model->rowCount() : 0;
    return selector->isVisible() && list && list->property("count").toInt() == rows ? rows : 0;
}

// A role section's first button until its list over the heavy database's
// 300 contexts has its model and the frame is drawn; the list is closed
// and its model dropped between turns.
void openProjectRoleList(benchmark::State &state, int defaultsBehaviour, const char *sectionName,
                         const char *selectorName)
{
    Window &w = window();
    QQuickItem *details = shownProjectSettings(state, w, defaultsBehaviour);
    QQuickItem *section = details ? details->findChild<QQuickItem *>(QLatin1String(sectionName)) : nullptr;
    QQuickItem *selector = details ? details->findChild<QQuickItem *>(QLatin1String(selectorName)) : nullptr;
    if (!section || !selector) {
        state.SkipWithError("the role section is not there");
        return;
    }
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        section->setProperty("inPlacePickerVisible", false);
        selector->setProperty("contextModel", QVariant());
        w.nextFrame();
        state.ResumeTiming();
        QMetaObject::invokeMethod(section, "roleSteps", Q_ARG(QVariant, 0));
        if (!waitFor([selector] { return shownListRows(selector) > 0; }) || !w.nextFrame()) {
            state.SkipWithError("the role list did not fill");
            break;
        }
        shown = shownListRows(selector);
    }
    section->setProperty("inPlacePickerVisible", false);
    state.counters["rows"] = shown;
    closeProjectSettings(w);
}

void BM_OpenInPlaceParticipantsList(benchmark::State &state)
{
    openProjectRoleList(state, 0, "extInspectorRACI", "extProjectInspectorRACIInPlacePickerSelector");
}

void BM_OpenInPlaceDefaultPeopleList(benchmark::State &state)
{
    openProjectRoleList(state, 2, "extInspectorDefaultsRACI", "extProjectInspectorDefaultsRACIInPlacePickerSelector");
}

// A click on the first context of the open Owner list, as its row hands
// it on, until the reloaded inspector shows the switched link with the
// list rebuilt and the frame is drawn; the turns add and remove the link
// in turn.
void BM_ParticipantLinkSwitch(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *details = shownProjectSettings(state, w, 0);
    QQuickItem *section = details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorRACI")) : nullptr;
    QQuickItem *selector
        = details ? details->findChild<QQuickItem *>(QStringLiteral("extProjectInspectorRACIInPlacePickerSelector"))
                  : nullptr;
    if (!section || !selector)
        return state.SkipWithError("the participants section is not there");
    QMetaObject::invokeMethod(section, "roleSteps", Q_ARG(QVariant, 0));
    if (!waitFor([selector] { return shownListRows(selector) > 0; }))
        return state.SkipWithError("the participants list did not fill");
    const int before = details->property("raci_O_PillCount").toInt();
    int turn = 0;
    for (auto _ : state) {
        QObject *listed = selector->property("contextModel").value<QObject *>();
        auto *rows = qobject_cast<QAbstractItemModel *>(listed);
        const QString uid = rows->index(0, 0).data(rows->roleNames().key("uid")).toString();
        QMetaObject::invokeMethod(selector, "selectRow", Q_ARG(QVariant, 0), Q_ARG(QVariant, uid));
        const int expected = before + (++turn % 2 == 1 ? 1 : 0);
        const bool switched = waitFor([&] {
            return details->property("raci_O_PillCount").toInt() == expected
                   && selector->property("contextModel").value<QObject *>() != listed && shownListRows(selector) > 0;
        });
        if (!switched || !w.nextFrame()) {
            state.SkipWithError("the link did not switch");
            break;
        }
    }
    if (turn % 2 == 1)
        QMetaObject::invokeMethod(selector, "selectRow", Q_ARG(QVariant, 0), Q_ARG(QVariant, QString()));
    section->setProperty("inPlacePickerVisible", false);
    closeProjectSettings(w);
}

// The parent row's button until its list over every project (and "Top
// Level") has its model and the frame is drawn; closed between turns.
void BM_OpenInPlaceParentProjectList(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *details = shownProjectSettings(state, w, 0);
    if (!details)
        return;
    QQuickItem *row = details->findChild<QQuickItem *>(QStringLiteral("extInspectorProject"));
    QQuickItem *selector = details->findChild<QQuickItem *>(QStringLiteral("extInspectorProjectSettingsInPlacePickerSelector"));
    QQuickItem *list = selector->findChild<QQuickItem *>(QStringLiteral("pickerProjectInlineList"));
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        row->setProperty("inPlacePickerVisible", false);
        selector->setProperty("projectModel", QVariant());
        w.nextFrame();
        state.ResumeTiming();
        QMetaObject::invokeMethod(row, "buttonSteps");
        auto rows = [selector] {
            auto *model = qobject_cast<QAbstractItemModel *>(selector->property("projectModel").value<QObject *>());
            return model ? model->rowCount() : 0;
        };
        if (!waitFor([&] { return selector->isVisible() && rows() > 0 && list->property("count").toInt() == rows(); })
            || !w.nextFrame()) {
            state.SkipWithError("the parent list did not fill");
            break;
        }
        shown = rows();
    }
    row->setProperty("inPlacePickerVisible", false);
    state.counters["rows"] = shown;
    closeProjectSettings(w);
}

// A choice of the defaults behaviour, Values and None by turns, until the
// controller has stored it, the inspector is reloaded with the value rows
// shown or hidden, and the frame is drawn.
void BM_ProjectDefaultsBehaviourSwitch(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *details = shownProjectSettings(state, w, 0);
    if (!details)
        return;
    QQuickItem *picker = details->findChild<QQuickItem *>(QStringLiteral("extInspectorDefaultsPicker"));
    QQuickItem *priority = details->findChild<QQuickItem *>(QStringLiteral("extInspectorDefaultsPriority"));
    int behaviour = 0;
    for (auto _ : state) {
        behaviour = behaviour == 2 ? 0 : 2;
        QMetaObject::invokeMethod(picker, "triggered", Q_ARG(int, behaviour));
        if (details->property("projectDefaultsBehaviour").toInt() != behaviour
            || priority->isVisible() != (behaviour == 2) || !w.nextFrame()) {
            state.SkipWithError("the inspector did not show the stored behaviour");
            break;
        }
    }
    closeProjectSettings(w);
}

// First: no other benchmark may have activated the field before.
BENCHMARK(BM_RibbonSearchFirstActivation)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DownStep)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_OpenProjectPicker)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_OpenContextPicker)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_OpenProjectsActionMenu)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_NextTaskButton)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_InspectorDownStep)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_InspectorInitUIFromValues)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ExpandSideBar)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollFrameWithGlass)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ToggleDock)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ResizeDockStep)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_ShowProjectSettings)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_OpenInPlaceParticipantsList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ParticipantLinkSwitch)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenInPlaceDefaultPeopleList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenInPlaceParentProjectList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ProjectDefaultsBehaviourSwitch)->Unit(benchmark::kMillisecond)->Iterations(20);
// A search reaches across every list: "7" alone finds some 24,000 tasks.
BENCHMARK(BM_RibbonSearchCharacter)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RibbonSearchCharacter)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ScriptHeapCollection)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_WindowResizeStep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_RibbonRowRefitStep)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_LibraryExpandAll)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ViewAsTaskList)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_InspectorLoadsHeavyTask)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenInPlaceProjectList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenInPlacePeopleList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StringListModelUntilDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_FontFamilyModelUntilDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_StringListScrollStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);
BENCHMARK(BM_OpenScopeMenu)->Unit(benchmark::kMillisecond)->Iterations(30);

// The in-place project list of the inspector opened on the first task, with
// every row of its model in its view; null, the run stopped, otherwise.
QQuickItem *openedInPlaceProjectList(benchmark::State &state, Window &w, QQuickItem **selector)
{
    QQuickItem *inspector = inPlaceInspector(state, w);
    if (!inspector)
        return nullptr;
    QMetaObject::invokeMethod(inspector, "hideAllInplacePicker");
    w.nextFrame();
    *selector = inspector->findChild<QQuickItem *>(QStringLiteral("extInspectorProjectInPlacePickerSelector"));
    QQuickItem *list = w.item("pickerProjectInlineList");
    QMetaObject::invokeMethod(inspector->findChild<QQuickItem *>(QStringLiteral("extInspectorProject")),
                              "buttonSteps");
    auto filled = [&] {
        auto *model = (*selector)->property("projectModel").value<QAbstractItemModel *>();
        return (*selector)->isVisible() && model && model->rowCount() > 0
               && list->property("count").toInt() == model->rowCount();
    };
    if (!list || !waitFor(filled) || !w.nextFrame()) {
        state.SkipWithError("the in-place project list did not fill");
        return nullptr;
    }
    return list;
}

// One key typed into a picker's empty search field, as its host forwards it
// (the picker's keyPressed), until the frame showing the narrowed rows of
// list is drawn: drawnMs; cpuMs is the main thread's share. The field is
// emptied and the full list drawn between turns.
void timeFilterKeystrokes(benchmark::State &state, Window &w, QQuickItem *picker, QQuickItem *list,
                          const QString &typed)
{
    auto count = [list] { return list->property("count").toInt(); };
    const int full = count();
    auto clear = [&] {
        picker->setProperty("text", QString());
        return waitFor([&] { return count() == full; }) && w.nextFrame();
    };
    QMetaObject::invokeMethod(picker, "keyPressed", Q_ARG(QVariant, typed));
    waitFor([&] { return count() != full; });
    w.nextFrame();
    const int narrowed = count();
    if (narrowed == full || !clear()) {
        state.SkipWithError("the typed key did not filter the list");
        return;
    }
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [&] { QMetaObject::invokeMethod(picker, "keyPressed", Q_ARG(QVariant, typed)); },
            [&] { return count() == narrowed; });
        if (!RealMainWindow::timeStep(state, cost, "the filtered list was not drawn", cpu, drawn))
            break;
        state.PauseTiming();
        const bool cleared = clear();
        state.ResumeTiming();
        if (!cleared) {
            state.SkipWithError("the emptied field did not bring the rows back");
            break;
        }
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["rows"] = full;
    state.counters["filteredRows"] = narrowed;
}

// One key typed into the in-place project list's empty search field until
// the frame showing the filtered rows is drawn: under 100 ms. A common
// letter, so that most projects stay listed.
void BM_InPlaceProjectFilterKeystroke(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *selector = nullptr;
    QQuickItem *list = openedInPlaceProjectList(state, w, &selector);
    if (!list)
        return;
    timeFilterKeystrokes(state, w, selector, list, QStringLiteral("e"));
    QMetaObject::invokeMethod(inspectorOf(w), "hideAllInplacePicker");
    usePopUpPickers(w);
}

// The list view's row of index, once made; null before.
QQuickItem *pickerRowOf(QQuickItem *list, int index)
{
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

// One step of the full in-place project list by three rows, a wheel
// notch's lines, until the frame showing it moved is drawn: under 16 ms of
// the main thread's CPU time (the time reported, cpuMs); drawnMs is the
// wall time until that frame. At the end of the list it starts again from
// the top.
void BM_InPlaceProjectListScrollStep(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *selector = nullptr;
    QQuickItem *list = openedInPlaceProjectList(state, w, &selector);
    QQuickItem *first = list ? pickerRowOf(list, 0) : nullptr;
    if (!first) {
        if (list)
            state.SkipWithError("the in-place project list made no row");
        return;
    }
    const qreal step = 3 * first->height();
    w.timeScrollSteps(state, list, step);
    state.counters["rows"] = list->property("count").toInt();
    QMetaObject::invokeMethod(inspectorOf(w), "hideAllInplacePicker");
    usePopUpPickers(w);
}

const int kProjectLanes = 200;

// The project of the tasks given 200 lanes; once, the database being kept
// between runs.
bool addProjectLanes(QSqlDatabase db)
{
    const int present =
        countOf(db, QStringLiteral("select count(*) from aikanbanstreams where uid like 'BENCH CONTAINER LANE%'"));
    if (present != 0)
        return present > 0;
    if (!db.transaction())
        return false;
    bool ok = true;
    for (int i = 0; ok && i < kProjectLanes; ++i)
        ok = BenchDatabase::exec(db, QStringLiteral("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, "
                                                    "deleted_flag) values (?, ?, 'P', ?, 0)"),
                                 {QStringLiteral("BENCH CONTAINER LANE %1").arg(i, 3, 10, QLatin1Char('0')),
                                  QStringLiteral("Stage %1").arg(i + 1), kProject});
    return ok ? db.commit() : (db.rollback(), false);
}

// The inspector's request for the lane popover of a task whose project has
// 200 lanes, until every lane is listed and drawn: under 100 ms.
void BM_OpenLanePicker(benchmark::State &state)
{
    openListPicker(
        state, [](QObject *inspector) { QMetaObject::invokeMethod(inspector, "showKanbanPicker"); },
        "taskKanbanPicker", "pickerKanbanInlineList");
}

const QString kFirstTask = QStringLiteral("BENCH CONTAINER TASK 0000");

QVariant masterValue(const QString &sql, const QVariantList &values)
{
    return BenchDatabase::value(QSqlDatabase::database(QStringLiteral("MASTER")), sql, values);
}

int taskLogRows(const QString &uid)
{
    return masterValue(QStringLiteral("select count(*) from aisynclog where tablename='aiitems' and uid=?"), {uid})
        .toInt();
}

// The in-place review date picker of the first task, opened from its row;
// null, the run stopped, otherwise.
QQuickItem *openedReviewPicker(benchmark::State &state, Window &w, const char *pickerName)
{
    QQuickItem *inspector = inPlaceInspector(state, w);
    if (!inspector)
        return nullptr;
    QMetaObject::invokeMethod(inspector, "hideAllInplacePicker");
    QQuickItem *row = inspector->findChild<QQuickItem *>(QStringLiteral("extInspectorReviewDate"));
    QQuickItem *picker = inspector->findChild<QQuickItem *>(QLatin1String(pickerName));
    if (!row || !picker) {
        state.SkipWithError("the inspector has no review date picker");
        return nullptr;
    }
    QMetaObject::invokeMethod(row, "toggle", Q_ARG(QVariant, 0));
    // The row at the top of the inspector's rows, so that its Set is on screen.
    if (QQuickItem *rows = inspector->findChild<QQuickItem *>(QStringLiteral("extInspectorScrollView")))
        rows->setProperty("contentY", row->y());
    if (!waitFor([row] { return row->property("inPlacePickerVisible").toBool(); }) || !w.nextFrame()) {
        state.SkipWithError("the review date picker did not open");
        return nullptr;
    }
    return picker;
}

void closeReviewPicker(Window &w)
{
    QMetaObject::invokeMethod(inspectorOf(w), "hideAllInplacePicker");
    usePopUpPickers(w);
}

// Real clicks on a picker's Set, another day each turn (goToDay with a
// day of the month), each until the task's column is stored with its
// change-log row and the row's line shows it in a drawn frame; open opens
// the row's picker again, which Set closes. The turns made.
int timeSetClicks(benchmark::State &state, Window &w, QQuickItem *row, QQuickItem *set, QQuickItem *line,
                  const QString &column, const std::function<void()> &open, const std::function<void(int)> &goToDay)
{
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The kept database holds the last run's date.
        if (!row->property("inPlacePickerVisible").toBool()) {
            open();
            waitFor([row] { return row->property("inPlacePickerVisible").toBool(); });
        }
        const QString stored =
            masterValue(QStringLiteral("select %1 from aiitems where uid=?").arg(column), {kFirstTask}).toString();
        ++turn;
        goToDay(stored.mid(8, 2).toInt() % 28 + 1);
        const QString before = line->property("text").toString();
        const int rows = taskLogRows(kFirstTask);
        w.nextFrame();
        state.ResumeTiming();
        QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier,
                          set->mapToScene(QPointF(set->width() / 2, set->height() / 2)).toPoint());
        const bool shown = waitFor([&] {
            return taskLogRows(kFirstTask) == rows + 1 && line->property("text").toString() != before;
        });
        if (!shown || !w.nextFrame()) {
            state.SkipWithError("the date was not stored and shown");
            break;
        }
    }
    return turn;
}

// A real click on the review date picker's Set, another day each turn,
// until the date is stored with its change-log row and the inspector's
// label shows it in a drawn frame: under 100 ms.
void BM_ReviewPickerSet(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedReviewPicker(state, w, "extInspectorReviewDateInPlacePicker");
    QQuickItem *set = picker ? picker->findChild<QQuickItem *>(QStringLiteral("setButton")) : nullptr;
    QQuickItem *label = w.item("extInspectorReviewDateLabel");
    if (!picker || !set || !label) {
        if (picker)
            state.SkipWithError("the picker has no Set or the row no label");
        return;
    }
    QQuickItem *row = w.item("extInspectorReviewDate");
    state.counters["review_dt_set"] = timeSetClicks(
        state, w, row, set, label, QStringLiteral("review_dt"),
        [row] { QMetaObject::invokeMethod(row, "toggle", Q_ARG(QVariant, 0)); },
        [picker](int day) {
            QMetaObject::invokeMethod(picker, "goToDateTime", Q_ARG(QVariant, 2030), Q_ARG(QVariant, 4),
                                      Q_ARG(QVariant, day), Q_ARG(QVariant, 9), Q_ARG(QVariant, 30));
        });
    closeReviewPicker(w);
}

// The year tile's list opened in the review date picker until its rows are
// painted: under 100 ms; it is closed between turns.
void BM_ReviewPickerYearList(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedReviewPicker(state, w, "extInspectorReviewDateInPlacePicker");
    QQuickItem *tile = picker ? picker->findChild<QQuickItem *>(QStringLiteral("dateSelectorYear")) : nullptr;
    QQuickItem *list = picker ? picker->findChild<QQuickItem *>(QStringLiteral("genericPicker_")) : nullptr;
    if (!tile || !list) {
        if (picker)
            state.SkipWithError("the picker has no year tile or list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(picker, "hidePicker");
        w.nextFrame();
        state.ResumeTiming();
        QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier,
                          tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint());
        if (!waitFor([list] { return list->isVisible() && entryCount(list) > 0; }) || !w.nextFrame()) {
            state.SkipWithError("the year list did not open");
            break;
        }
    }
    state.counters["years"] = entryCount(list);
    QMetaObject::invokeMethod(picker, "hidePicker");
    closeReviewPicker(w);
}

// The review-date wheels shown with a fresh day list of 1,400 entries from
// the controller until drawn: under 100 ms; hidden between turns.
void BM_ReviewWheelsShown(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *inspector = inPlaceInspector(state, w);
    QQuickItem *wheels = inspector ? inspector->findChild<QQuickItem *>(
                                         QStringLiteral("extInspectorReviewDateInPlaceTumblerPicker"))
                                   : nullptr;
    QQuickItem *days = wheels ? wheels->findChild<QQuickItem *>(QStringLiteral("dateTumblerColumn")) : nullptr;
    if (!days) {
        if (inspector)
            state.SkipWithError("the inspector has no review-date wheels");
        return;
    }
    QQuickItem *row = inspector->findChild<QQuickItem *>(QStringLiteral("extInspectorReviewDate"));
    row->setProperty("inPlacePickerActive", 0);
    row->setProperty("inPlacePickerVisible", true);
    auto entries = [days] { return days->property("count").toInt(); };
    for (auto _ : state) {
        state.PauseTiming();
        wheels->setVisible(false);
        w.nextFrame();
        state.ResumeTiming();
        wheels->setVisible(true);
        if (!waitFor([&] { return entries() == 1400; }) || !w.nextFrame()) {
            state.SkipWithError("the wheels did not show their days");
            break;
        }
    }
    state.counters["days"] = entries();
    closeReviewPicker(w);
}

BENCHMARK(BM_InPlaceProjectFilterKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_InPlaceProjectListScrollStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);
BENCHMARK(BM_OpenLanePicker)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ReviewPickerSet)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ReviewPickerYearList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ReviewWheelsShown)->Unit(benchmark::kMillisecond)->Iterations(20);

// The context popover opened from the inspector on the first task, its
// model filled and the frame drawn; null, the run stopped, otherwise.
QQuickItem *openedContextPicker(benchmark::State &state, Window &w)
{
    QQuickItem *picker = w.item("taskContextPicker");
    if (!picker || !openSideBarOnFirstTask(w)) {
        state.SkipWithError("the inspector did not show the first task");
        return nullptr;
    }
    QMetaObject::invokeMethod(inspectorOf(w), "showContextPicker", Q_ARG(QString, QString()));
    auto rows = [picker] {
        auto *model = qobject_cast<QAbstractItemModel *>(picker->property("contextModel").value<QObject *>());
        return model ? model->rowCount() : 0;
    };
    if (!waitFor([&] { return picker->isVisible() && rows() > 0; }) || !w.nextFrame()) {
        state.SkipWithError("the context picker did not fill");
        return nullptr;
    }
    return picker;
}

// One key typed into the open context popover's empty search field until
// the frame showing the narrowed rows is drawn: under 100 ms. The heavy
// database names its 300 contexts "Context n" and "Person n": "1" keeps
// about a third. Needs the popover's search field.
void BM_ContextPickerFilterKeystroke(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedContextPicker(state, w);
    QQuickItem *field = picker ? picker->findChild<QQuickItem *>(QStringLiteral("pickerContextInlinePicker_")) : nullptr;
    QQuickItem *list = picker ? picker->findChild<QQuickItem *>(QStringLiteral("pickerContextInlineList")) : nullptr;
    if (picker && (!field || !list))
        state.SkipWithError("the context picker has no search field");
    else if (picker)
        timeFilterKeystrokes(state, w, field, list, QStringLiteral("1"));
    w.callRoot("hideAllPicker");
}

// The inspector filled from the task's values with the context popover
// open, until the frame is drawn: under 100 ms. The fill reports its five
// context rows, and each report rebuilds the popover's list of 300
// contexts.
void BM_InspectorFillWithContextPickerOpen(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedContextPicker(state, w);
    if (!picker)
        return;
    QObject *first = picker->property("contextModel").value<QObject *>();
    for (auto _ : state) {
        w.scene()->loadInspectorValues();
        if (!w.nextFrame()) {
            state.SkipWithError("no frame was drawn");
            break;
        }
    }
    if (picker->property("contextModel").value<QObject *>() == first)
        state.SkipWithError("the fill did not rebuild the open popover's list");
    state.counters["rows"] =
        qobject_cast<QAbstractItemModel *>(picker->property("contextModel").value<QObject *>())->rowCount();
    w.callRoot("hideAllPicker");
}

BENCHMARK(BM_ContextPickerFilterKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_InspectorFillWithContextPickerOpen)->Unit(benchmark::kMillisecond)->Iterations(30);

// The project settings inspector shown on the project, its rows, or null
// with the run stopped.
QQuickItem *shownProjectSettingsRows(benchmark::State &state, Window &w)
{
    w.scene()->showLibraryInspector();
    QQuickItem *details = w.item("mapExtPSInspectorDetails");
    QQuickItem *rows = details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorScrollView")) : nullptr;
    if (!rows || details->property("projectUID").toString() != kProject || !w.nextFrame()) {
        state.SkipWithError("the project settings inspector did not show the project");
        return nullptr;
    }
    return rows;
}

// One step of the project settings inspector's rows until the frame
// showing it is drawn: the step closes the pickers and moves the bar
// (cpuMs the main thread's share, drawnMs the frame's time).
void BM_ProjectSettingsScrollStep(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *rows = shownProjectSettingsRows(state, w);
    if (rows) {
        w.timeScrollSteps(state, rows, 8);
        state.counters["contentHeight"] = rows->property("contentHeight").toReal();
        rows->setProperty("contentY", 0);
    }
    w.scene()->hideLibraryInspector();
}

// The project settings inspector made in its hidden host, as the start-up
// preloads it; the host loads it again, shown, at the end.
// A settings inspector made in its hidden host by the container's
// preload function of that kind ("Project", "Context"); the host loads it
// again at the end.
void timeSettingsPreload(benchmark::State &state, const char *loaderName, const QByteArray &kind)
{
    Window &w = window();
    w.scene()->hideLibraryInspector();
    QQuickItem *loader = w.item(loaderName);
    const QByteArray unload = "unload" + kind + "Inspector";
    const QByteArray preload = "preload" + kind + "Inspector";
    const QByteArray load = "load" + kind + "Inspector";
    for (auto _ : state) {
        state.PauseTiming();
        w.callRoot(unload.constData());
        w.nextFrame();
        state.ResumeTiming();
        w.callRoot(preload.constData());
        if (!loader || !loader->property("item").value<QQuickItem *>()) {
            state.SkipWithError("the settings inspector was not made");
            break;
        }
    }
    w.callRoot(unload.constData());
    w.callRoot(load.constData());
    w.nextFrame();
}

void BM_PreloadProjectSettings(benchmark::State &state)
{
    timeSettingsPreload(state, "mapExtPSInspectorLoader_", "Project");
}

BENCHMARK(BM_ProjectSettingsScrollStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);
BENCHMARK(BM_PreloadProjectSettings)->Unit(benchmark::kMillisecond)->Iterations(20);
// The one-minute load average, beside figures taken on a shared machine.
double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

// A note of some 200 KB as a synced note may hold: paragraphs of bold and
// plain words, every tenth with a remote picture the fill drops.
QString heavyProjectNote()
{
    QString note;
    for (int i = 0; note.size() < 200 * 1024; ++i) {
        note += QStringLiteral("<p><b>Step %1</b> water the beds, turn the compost and mend the fence").arg(i);
        if (i % 10 == 0)
            note += QStringLiteral("<img src=\"https://127.0.0.1:9/p%1.png\">").arg(i);
        note += QStringLiteral("</p>");
    }
    return note;
}

// The project given the heavy note and a review, start and end date, or
// (with an empty note) cleared again.
bool storeProjectNoteAndDates(const QString &note)
{
    const QVariant none(QVariant::String);
    const bool clear = note.isEmpty();
    return BenchDatabase::exec(QSqlDatabase::database(QStringLiteral("MASTER")),
                               QStringLiteral("update aiprojects set comment=?, review_dt=?, start_dt=?, end_dt=? "
                                              "where uid=?"),
                               {clear ? none : QVariant(note),
                                clear ? none : QVariant(QStringLiteral("2025-01-10 09:00:00 +0000")),
                                clear ? none : QVariant(QStringLiteral("2025-01-12 09:00:00 +0000")),
                                clear ? none : QVariant(QStringLiteral("2025-03-31 09:00:00 +0000")), kProject});
}

// The open project settings inspector loaded with a project of a 200 KB
// note and three dates, the note's cleaning included, until the frame is
// drawn: under 100 ms.
void BM_ProjectSettingsLoadsHeavyNote(benchmark::State &state)
{
    Window &w = window();
    const QString note = heavyProjectNote();
    if (!storeProjectNoteAndDates(note)) {
        state.SkipWithError("the note could not be stored");
        return;
    }
    QQuickItem *rows = shownProjectSettingsRows(state, w);
    QQuickItem *details = w.item("mapExtPSInspectorDetails");
    QQuickItem *timeline = details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorTimeline")) : nullptr;
    for (auto _ : state) {
        if (!rows || !timeline)
            break;
        w.scene()->reloadValuesForProjectSettingsInspector();
        if (!details->property("projectHasNote").toBool() || timeline->property("timelineEntries").toInt() != 3
            || !w.nextFrame()) {
            state.SkipWithError("the inspector did not show the note and the dates");
            break;
        }
    }
    state.counters["noteKB"] = note.size() / 1024;
    state.counters["loadavg"] = loadAverage();
    storeProjectNoteAndDates(QString());
    w.scene()->hideLibraryInspector();
}

// A start date Set in the timeline's calendar until the row is drawn
// again with its new line: under 100 ms.
void BM_ProjectSettingsDateSet(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *rows = shownProjectSettingsRows(state, w);
    QQuickItem *details = w.item("mapExtPSInspectorDetails");
    QQuickItem *line =
        details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorTimelineStartPreviewLabel")) : nullptr;
    int day = 0;
    for (auto _ : state) {
        if (!rows || !line)
            break;
        const int shown = day % 28 + 1;
        ++day;
        w.scene()->calendarPickerProjectSetDate(QStringLiteral("start_dt"), 2025, 0, shown);
        if (!line->isVisible() || details->property("projectStartDay").toInt() != shown || !w.nextFrame()) {
            state.SkipWithError("the start line did not show the new date");
            break;
        }
    }
    state.counters["loadavg"] = loadAverage();
    w.scene()->calendarPickerProjectClearDate(QStringLiteral("start_dt"));
    w.scene()->hideLibraryInspector();
}

BENCHMARK(BM_ProjectSettingsLoadsHeavyNote)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ProjectSettingsDateSet)->Unit(benchmark::kMillisecond)->Iterations(20);

// The dashboard settings inspector over the project dashboard of the
// default panels: its host shown through the scene controller until drawn,
// the inspector's flags written by the fill (they are cleared before each
// turn), under 100 ms; a click on its Someday switch until the rebuilt
// dashboard (the default panels plus Someday) is drawn, under 500 ms (the
// click that takes Someday off again is not timed): cpuMs is the main
// thread's share, drawnMs the wall time until the frame. One scroll step of
// the inspector's rows, its handlers included: under 16 ms of the main
// thread's CPU time (the time reported); cpuMs holds the main thread's time
// until the frame with it is drawn, drawnMs that frame's.

const QString kSomedayPanel = QStringLiteral("INTERNAL REVIEW SOMEDAY");

// The dashboard of the default panels chosen in the library, until drawn.
bool showDefaultDashboard(benchmark::State &state, Window &w)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.remove(QStringLiteral("projectDashboardTiles"));
    settings.remove(QStringLiteral("projectDashboardTileCount"));
    w.controller.goToProjectDashboard();
    AIActionMapWidget *scene = w.scene();
    if (!waitFor([scene] {
            return scene->currentProjectUID() == SpecialLists::InternalProjectDashboard && !scene->buildIsPending()
                   && !scene->panels().isEmpty();
        }, 60000)
        || !w.nextFrame()) {
        state.SkipWithError("the dashboard did not show");
        return false;
    }
    return true;
}

// That dashboard with its settings inspector shown, filled and drawn;
// null, the run stopped, otherwise.
QQuickItem *shownDashboardSettings(benchmark::State &state, Window &w)
{
    if (!showDefaultDashboard(state, w))
        return nullptr;
    w.scene()->showLibraryInspector();
    QQuickItem *details = w.item("mapExtDashboardInspectorDetails");
    if (!details || !details->isVisible() || !w.nextFrame()) {
        state.SkipWithError("the dashboard settings inspector did not show");
        return nullptr;
    }
    return details;
}

// The medians of the timed steps; the benchmarks after these find the
// project shown again.
void endDashboardRun(benchmark::State &state, Window &w, const QVector<double> &cpu, const QVector<double> &drawn)
{
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    w.scene()->hideLibraryInspector();
    w.showProject(kProject, kProjectTasks);
}

// What the fill writes: every flag off and no preview size.
void clearDashboardFlags(QQuickItem *details)
{
    const QMetaObject *meta = details->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (QByteArray(property.name()).startsWith("display") && property.type() == QVariant::Bool)
            property.write(details, false);
    }
    details->setProperty("displayPreviewItems", 0);
}

void BM_ShowDashboardSettings(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *details = shownDashboardSettings(state, w);
    QQuickItem *host = w.item("mapExtDashboardInspector");
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        if (!details)
            break;
        state.PauseTiming();
        w.scene()->hideLibraryInspector();
        clearDashboardFlags(details);
        w.nextFrame();
        state.ResumeTiming();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [&w] { w.scene()->showLibraryInspector(); }, [host] { return host->isVisible(); });
        if (details->property("displayPreviewItems").toInt() == 0) {
            state.SkipWithError("the fill did not write the inspector");
            break;
        }
        if (!RealMainWindow::timeStep(state, cost, "the shown inspector was not drawn", cpu, drawn))
            break;
    }
    endDashboardRun(state, w, cpu, drawn);
}

void BM_DashboardSwitchUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *details = shownDashboardSettings(state, w);
    QQuickItem *row = details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorPanel5")) : nullptr;
    QQuickItem *button = row ? row->findChild<QQuickItem *>(QStringLiteral("panelSwitch")) : nullptr;
    AIActionMapWidget *scene = w.scene();
    auto somedayShown = [scene] {
        return !scene->buildIsPending() && !scene->panels().isEmpty() && scene->panels().last()
               && scene->panels().last()->property("uid").toString() == kSomedayPanel;
    };
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        if (!button) {
            state.SkipWithError("no Someday switch");
            break;
        }
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [button] { QMetaObject::invokeMethod(button, "triggered", Q_ARG(int, 0)); }, somedayShown);
        if (!RealMainWindow::timeStep(state, cost, "the dashboard with Someday was not drawn", cpu, drawn))
            break;
        state.PauseTiming();
        state.counters["panels"] = scene->panels().size();
        QMetaObject::invokeMethod(button, "triggered", Q_ARG(int, 0));
        waitFor([scene] { return !scene->buildIsPending(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.nextFrame();
        state.ResumeTiming();
    }
    endDashboardRun(state, w, cpu, drawn);
}

void BM_DashboardSettingsScrollStep(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *details = shownDashboardSettings(state, w);
    QQuickItem *view = details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorScrollView")) : nullptr;
    if (!view || view->property("contentHeight").toReal() < view->height() + 40) {
        state.SkipWithError("the inspector's rows do not scroll");
        endDashboardRun(state, w, {}, {});
        return;
    }
    const qreal bottom = view->property("contentHeight").toReal() - view->height();
    QVector<double> frame;
    QVector<double> drawn;
    for (auto _ : state) {
        qreal y = view->property("contentY").toReal() + 40;
        if (y > bottom) {
            view->setProperty("contentY", 0);
            w.nextFrame();
            y = 40;
        }
        double stepMs = 0;
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window,
            [view, y, &stepMs] {
                const double before = threadCpuSeconds();
                view->setProperty("contentY", y);
                stepMs = (threadCpuSeconds() - before) * 1000;
            },
            [view, y] { return view->property("contentY").toReal() == y; });
        if (cost.drawnMs < 0) {
            state.SkipWithError("the scrolled inspector was not drawn");
            break;
        }
        state.SetIterationTime(stepMs / 1000);
        frame << cost.cpuMs;
        drawn << double(cost.drawnMs);
    }
    state.counters["contentHeight"] = view->property("contentHeight").toReal();
    view->setProperty("contentY", 0);
    endDashboardRun(state, w, frame, drawn);
}

BENCHMARK(BM_ShowDashboardSettings)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_DashboardSwitchUntilDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_DashboardSettingsScrollStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);

// The timeline row's in-place calendar of the first task on its start
// page, the row at the top of the inspector's rows so that the calendar's
// buttons are on screen; null, the run stopped, otherwise.
QQuickItem *openedTimelineCalendar(benchmark::State &state, Window &w)
{
    QQuickItem *inspector = inPlaceInspector(state, w);
    if (!inspector)
        return nullptr;
    QMetaObject::invokeMethod(inspector, "hideAllInplacePicker");
    QQuickItem *row = inspector->findChild<QQuickItem *>(QStringLiteral("extInspectorTimeline"));
    QQuickItem *calendar =
        inspector->findChild<QQuickItem *>(QStringLiteral("extInspectorTimelineInPlacePickerCalendar"));
    if (!row || !calendar) {
        state.SkipWithError("the inspector has no timeline calendar");
        return nullptr;
    }
    QMetaObject::invokeMethod(row, "pageSteps", Q_ARG(QVariant, 0));
    if (!waitFor([row] { return row->property("inPlacePickerVisible").toBool(); })) {
        state.SkipWithError("the timeline calendar did not open");
        return nullptr;
    }
    if (QQuickItem *rows = inspector->findChild<QQuickItem *>(QStringLiteral("extInspectorScrollView")))
        rows->setProperty("contentY", row->y());
    return w.nextFrame() ? calendar : nullptr;
}

// A real click on the timeline calendar's Set, another day each turn,
// until the start date is stored with its change-log row and the row's
// preview line shows it in a drawn frame: under 100 ms.
void BM_TimelineCalendarSet(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *calendar = openedTimelineCalendar(state, w);
    QQuickItem *set = calendar ? calendar->findChild<QQuickItem *>(QStringLiteral("setButton")) : nullptr;
    QQuickItem *line = w.item("extInspectorTimelineStartPreviewLabel");
    if (!calendar || !set || !line) {
        if (calendar)
            state.SkipWithError("the calendar has no Set or the row no start line");
        return;
    }
    QQuickItem *row = w.item("extInspectorTimeline");
    state.counters["start_dt_set"] = timeSetClicks(
        state, w, row, set, line, QStringLiteral("start_dt"),
        [row] { QMetaObject::invokeMethod(row, "pageSteps", Q_ARG(QVariant, 0)); },
        [calendar](int day) {
            QMetaObject::invokeMethod(calendar, "goToDate", Q_ARG(QVariant, 2030), Q_ARG(QVariant, 4),
                                      Q_ARG(QVariant, day));
        });
    QMetaObject::invokeMethod(inspectorOf(w), "hideAllInplacePicker");
    usePopUpPickers(w);
}

// One step of the timeline calendar to the next month by a real click on
// its arrow until drawn: under 16 ms of the main thread's CPU time, the
// time reported (cpuMs); drawnMs is the wall time until that frame. Quote
// it beside BM_UnchangedFrame of bench_filterbar.
void BM_TimelineCalendarNextMonth(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *calendar = openedTimelineCalendar(state, w);
    QQuickItem *arrow = calendar ? calendar->findChild<QQuickItem *>(QStringLiteral("nextMonth")) : nullptr;
    QQuickItem *grid = calendar ? calendar->findChild<QQuickItem *>(QStringLiteral("grid")) : nullptr;
    if (!arrow || !grid) {
        if (calendar)
            state.SkipWithError("the calendar has no arrow or grid");
        return;
    }
    const QPoint at = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)).toPoint();
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const int month = (grid->property("month").toInt() + 1) % 12;
        const auto cost = RealMainWindow::costUntilDrawn(
            w.window, [&w, at] { QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, at); },
            [grid, month] { return grid->property("month").toInt() == month; });
        if (!RealMainWindow::timeStep(state, cost, "the month was not drawn", cpu, drawn))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    QMetaObject::invokeMethod(inspectorOf(w), "hideAllInplacePicker");
    usePopUpPickers(w);
}

BENCHMARK(BM_TimelineCalendarSet)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TimelineCalendarNextMonth)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);
}

namespace {

// The File backstage once the start-up preload has made it, closed, over
// the 2,000-task list; null, the run stopped, otherwise.
QQuickItem *preloadedBackstage(benchmark::State &state, Window &w)
{
    QQuickItem *loader = w.item("mapExtRibbonBackstageLoader_");
    if (!loader || !waitFor([loader] { return loader->property("item").value<QQuickItem *>(); }, 20000)) {
        state.SkipWithError("the backstage was not preloaded");
        return nullptr;
    }
    w.callRoot("hideRibbonBackstage");
    w.nextFrame();
    return loader;
}

// The Inbox, a short list, shown in place of the 2,000-task list; false,
// the run stopped and the long list back, if it did not come.
bool showInbox(benchmark::State &state, Window &w)
{
    w.controller.projectSelectionChanged(QStringLiteral("P"), QStringLiteral("GLOBAL INBOX"));
    if (!waitFor([&w] { return w.listedRows() < kProjectTasks; }, 20000)) {
        state.SkipWithError("the Inbox was not shown");
        w.showProject(kProject, kProjectTasks);
        return false;
    }
    return w.nextFrame();
}

// Each turn times step() until the first frame in which shown() holds is
// drawn: the wall time (reported), the main thread's share as cpuMs; undo()
// goes back between turns, untimed. Over the 2,000-task list, or over the
// Inbox with argument 1 (listedRows says which).
void timeUntilDrawnOverAList(benchmark::State &state, Window &w, const std::function<void()> &step,
                             const std::function<bool()> &shown, const std::function<void()> &undo,
                             const char *notDrawn)
{
    const bool shortList = state.range(0) == 1;
    if (shortList && !showInbox(state, w))
        return;
    QVector<double> cpu;
    for (auto _ : state) {
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(w.window, step, shown);
        if (cost.drawnMs < 0) {
            state.SkipWithError(notDrawn);
            break;
        }
        state.SetIterationTime(double(cost.drawnMs) / 1000);
        cpu << cost.cpuMs;
        state.PauseTiming();
        undo();
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["listedRows"] = w.listedRows();
    if (shortList)
        w.showProject(kProject, kProjectTasks);
}

// The scene controller's showBackstage() until the frame showing the panel
// is drawn: under 100 ms, whatever the list behind (wall time; cpuMs the
// main thread's share). Argument 0 over the 2,000-task list, 1 over the
// Inbox, a short list (listedRows).
void BM_ShowBackstageUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *loader = preloadedBackstage(state, w);
    if (!loader)
        return;
    auto *backstage = loader->property("item").value<QQuickItem *>();
    QQuickItem *panel = backstage->findChild<QQuickItem *>(QStringLiteral("ribbonBackstageBackground"));
    timeUntilDrawnOverAList(
        state, w, [&w] { w.scene()->showBackstage(); },
        [loader, panel] { return loader->isVisible() && panel->isVisible(); },
        [&w] { w.callRoot("hideRibbonBackstage"); }, "the backstage was not drawn");
}

// The start-up's preload of the backstage made again, from the request
// until the loader is ready: the main thread's CPU time (reported) under
// 100 ms; wallMs the time until ready, the document being made in pieces
// between frames.
void BM_BackstagePreload(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *loader = preloadedBackstage(state, w);
    if (!loader)
        return;
    QVector<double> wall;
    for (auto _ : state) {
        state.PauseTiming();
        loader->setProperty("source", QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.nextFrame();
        state.ResumeTiming();
        const double cpuBefore = threadCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        w.callRoot("preloadRibbonBackstage");
        if (!waitFor([loader] { return loader->property("status").toInt() == 1; }, 20000)) {
            state.SkipWithError("the backstage was not made again");
            break;
        }
        state.SetIterationTime(threadCpuSeconds() - cpuBefore);
        wall << clock.nsecsElapsed() / 1e6;
    }
    state.counters["wallMs"] = medianOf(wall);
}

// Each turn: show() starts item's slide in, and one frame in its middle
// is timed: the main thread's CPU time (reported), the frame's own time as
// drawnMs; hide() sends it out again between turns. A frame so slow that
// the whole slide passed in it leaves none to time: then it slides again,
// a few times at most.
void timeSlideFrames(benchmark::State &state, Window &w, QQuickItem *item, const std::function<void()> &show,
                     const std::function<void()> &hide)
{
    const auto slideOut = [&] {
        waitFor([item] { return item->x() == 0; });
        hide();
        waitFor([item] { return !item->isVisible(); });
        QTest::qWait(200);
    };
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        state.PauseTiming();
        qreal before = 0;
        for (int tries = 0; tries < 5 && before == 0; ++tries) {
            if (tries > 0)
                slideOut();
            show();
            w.nextFrame();
            before = item->x();
        }
        state.ResumeTiming();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [&w] { w.window->update(); }, [item, before] { return item->x() != before; });
        if (!RealMainWindow::timeStep(state, cost, "no frame of the slide was drawn", cpu, drawn))
            break;
        state.PauseTiming();
        slideOut();
        state.ResumeTiming();
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

// One frame in the middle of a section's slide over the shown backstage:
// under 16 ms of the main thread's CPU time (reported); drawnMs the
// frame's own time.
void BM_BackstageSectionSlideFrame(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *loader = preloadedBackstage(state, w);
    if (!loader)
        return;
    auto *backstage = loader->property("item").value<QQuickItem *>();
    auto *menu = backstage->property("sectionSettings").value<QQuickItem *>();
    const auto choose = [backstage](const QString &section) {
        QMetaObject::invokeMethod(backstage, "preselectSection", Q_ARG(QVariant, section));
    };
    w.scene()->showBackstage();
    w.nextFrame();
    timeSlideFrames(
        state, w, menu, [&] { choose(QStringLiteral("SETTINGS")); }, [&] { choose(QString()); });
    w.callRoot("hideRibbonBackstage");
    w.nextFrame();
}

// The backstage's settings page, which its preload made, and its panel of
// that section.
QQuickItem *settingsPage(QQuickItem *loader)
{
    auto *backstage = loader->property("item").value<QQuickItem *>();
    return backstage->property("sectionSettings").value<QQuickItem *>();
}

QQuickItem *settingsPanel(QQuickItem *page, const MapDocuments::DocumentObject &panel)
{
    return page->findChild<QQuickItem *>(panel.name);
}

// The backstage shown at its own list, then its Settings entry chosen (as
// the entry does at the end of its press feedback) until the first frame
// showing part of the page's list is drawn: under 100 ms, whatever the list
// behind (wall time; cpuMs the main thread's share). The page slides in
// over 140 ms from there, its left edge moving in from the right of its
// area (it narrows, so its own width says nothing of what shows).
// Argument 0 over the 2,000-task list, 1 over the Inbox.
void BM_BackstageSettingsUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *loader = preloadedBackstage(state, w);
    if (!loader)
        return;
    auto *backstage = loader->property("item").value<QQuickItem *>();
    QQuickItem *page = settingsPage(loader);
    const auto choose = [backstage](const QString &section) {
        QMetaObject::invokeMethod(backstage, "preselectSection", Q_ARG(QVariant, section));
    };
    w.scene()->showBackstage();
    w.nextFrame();
    timeUntilDrawnOverAList(
        state, w, [&] { choose(QStringLiteral("SETTINGS")); },
        [page] { return page->isVisible() && page->x() < page->parentItem()->width(); },
        [&] {
            choose(QString());
            QTest::qWait(250);
        },
        "the settings page was not drawn");
    w.callRoot("hideRibbonBackstage");
    w.nextFrame();
}

// A new settings page with its eight panels, made in the window as the
// backstage's preload makes it, until the first frame showing it is drawn:
// a figure to quote (cpuMs the main thread's share, drawnMs the wall time).
void BM_SettingsPageMade(benchmark::State &state)
{
    Window &w = window();
    static QQmlComponent component(&w.engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/RibbonBackstageSettingsMenu.qml")));
    w.timeMaking(state, [&w] {
        return w.makeOver(component, 320, {{QStringLiteral("wideLayoutMode"), false},
                                           {QStringLiteral("navLayoutWidth"), 320}});
    });
}

// One frame in the middle of the General panel's slide in over the
// settings page's list, its rows laid out at each new width: under 16 ms
// of the main thread's CPU time (reported); drawnMs the frame's own time.
// The panel is shown once first, since a panel's first showing jumps in.
void BM_SettingsPanelSlideFrame(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *loader = preloadedBackstage(state, w);
    if (!loader)
        return;
    QQuickItem *page = settingsPage(loader);
    QQuickItem *panel = settingsPanel(page, MapDocuments::RibbonBackstageSettingsMenu::kGeneralPanel);
    const auto choose = [page](const QString &section) {
        QMetaObject::invokeMethod(page, MapDocuments::RibbonBackstageSettingsMenu::kPreselectSection,
                                  Q_ARG(QVariant, section));
    };
    w.scene()->showPreferences(QStringLiteral("GENERAL"));
    waitFor([page, panel] { return page->x() == 0 && panel->isVisible(); });
    w.nextFrame();
    choose(QString());
    waitFor([panel] { return !panel->isVisible(); });
    QTest::qWait(200);
    timeSlideFrames(
        state, w, panel, [&] { choose(QStringLiteral("GENERAL")); }, [&] { choose(QString()); });
    w.callRoot("hideRibbonBackstage");
    w.nextFrame();
}

// The main window controller's showPreferences() until the settings window
// shows its first frame: the first opening, which makes the window and its
// eight panels, under 300 ms (one turn a process); later ones, the window
// hidden between turns and another section asked for each time, under
// 100 ms. Wall time; cpuMs the main thread's share.
void BM_SettingsWindowOpening(benchmark::State &state)
{
    Window &w = window();
    const bool first = state.range(0) == 0;
    if (first != !w.controller.settingsDialog()) {
        state.SkipWithError(first ? "the settings window was opened before" : "run after the first opening");
        return;
    }
    const QString sections[] = {QStringLiteral("NETWORK"), QStringLiteral("GENERAL")};
    int turn = 0;
    QVector<double> cpu;
    for (auto _ : state) {
        const QString section = sections[turn++ % 2];
        const double cpuBefore = threadCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        w.controller.showPreferences(section);
        QQuickWindow *settings = w.controller.settingsDialog();
        const qint64 drawnAt = RealMainWindow::FrameWatch(settings, clock, [] { return true; }).drawnAt();
        cpu << (threadCpuSeconds() - cpuBefore) * 1000;
        if (drawnAt < 0 || !settings->isExposed()) {
            state.SkipWithError("the settings window was not drawn");
            break;
        }
        state.SetIterationTime(double(drawnAt) / 1000);
        state.PauseTiming();
        w.controller.hidePreferences();
        waitFor([settings] { return !settings->isExposed(); });
        state.ResumeTiming();
    }
    state.counters["cpuMs"] = medianOf(cpu);
}

}

BENCHMARK(BM_ShowBackstageUntilDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_BackstagePreload)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_BackstageSectionSlideFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_BackstageSettingsUntilDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_SettingsPageMade)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_SettingsPanelSlideFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
// First the first opening: 0, once; then the later ones.
BENCHMARK(BM_SettingsWindowOpening)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_SettingsWindowOpening)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The appearance picker: a named item below root through the visual
// children, which reach the grid's cells and the pickers' segments too.
QQuickItem *visualChild(QQuickItem *root, const char *name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == QLatin1String(name))
            return child;
        if (QQuickItem *found = visualChild(child, name))
            return found;
    }
    return nullptr;
}

void clickItem(Window &w, QQuickItem *item)
{
    QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

QQuickItem *appearanceStack(QQuickItem *picker)
{
    return picker->findChild<QQuickItem *>(QStringLiteral("stack"));
}

// A click on the header while the customise page shows, until the stack
// is still on the themes page.
bool backToThemesPage(Window &w, QQuickItem *picker)
{
    QQuickItem *stack = appearanceStack(picker);
    if (stack->property("depth").toInt() > 1)
        clickItem(w, picker->findChild<QQuickItem *>(QStringLiteral("popoverTitleArea_")));
    return waitFor([stack] { return stack->property("depth").toInt() == 1 && !stack->property("busy").toBool(); });
}

// The appearance picker opened from the library on its themes page and
// drawn; null, the run stopped, otherwise.
QQuickItem *openedAppearancePicker(benchmark::State &state, Window &w)
{
    QMetaObject::invokeMethod(w.item("menu_content_"), "showUIStylePicker");
    QQuickItem *picker = w.item("uiStylePicker");
    QQuickItem *stack = picker ? appearanceStack(picker) : nullptr;
    if (!stack || !waitFor([picker] { return picker->isVisible(); })) {
        state.SkipWithError("the appearance picker did not open");
        return nullptr;
    }
    if (!backToThemesPage(w, picker) || !w.nextFrame()) {
        state.SkipWithError("the appearance picker did not settle on its themes page");
        return nullptr;
    }
    return picker;
}

// The customise page pushed and settled; null, the run stopped, otherwise.
QQuickItem *pushedCustomizePage(benchmark::State &state, Window &w, QQuickItem *picker)
{
    QQuickItem *stack = appearanceStack(picker);
    QQuickItem *link = picker->findChild<QQuickItem *>(QStringLiteral("customizeThemeLinkRow"));
    if (link)
        clickItem(w, link);
    if (!link || !waitFor([stack] { return stack->property("depth").toInt() == 2 && !stack->property("busy").toBool(); })
        || !w.nextFrame()) {
        state.SkipWithError("the customise page did not open");
        return nullptr;
    }
    return stack->property("currentItem").value<QQuickItem *>();
}

void closeAppearancePicker(Window &w)
{
    w.callRoot("hideAllPicker");
    w.nextFrame();
}

// A preset clicked in the appearance picker, a single-line and a compact
// one by turns, until the list of 2,000 rows is reloaded in the preset's
// density and its frame drawn: under 500 ms.
void BM_AppearancePresetUntilListDrawn(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedAppearancePicker(state, w);
    if (!picker)
        return;
    QQuickItem *cells[] = {visualChild(picker, "themeCell0"), visualChild(picker, "themeCell7")};
    if (!cells[0] || !cells[1]) {
        state.SkipWithError("the themes grid has no cells");
        return;
    }
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int lines = w.scene()->numberOfPreviewLines();
        QQuickItem *cell = cells[turn++ % 2];
        w.nextFrame();
        state.ResumeTiming();
        clickItem(w, cell);
        const bool reloaded = waitFor([&w, lines] {
            return w.scene()->numberOfPreviewLines() != lines && w.listedRows() >= kProjectTasks;
        });
        if (!reloaded || !w.nextFrame()) {
            state.SkipWithError("the list was not reloaded in the preset's density");
            break;
        }
    }
    state.counters["rows"] = w.listedRows();
    closeAppearancePicker(w);
}

// "Frame" on the customise page, Dark Glass and Light by turns, until the
// library pane (1,500 projects) is restyled and the frame drawn: under
// 100 ms.
void BM_AppearanceFrameStyle(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedAppearancePicker(state, w);
    QQuickItem *page = picker ? pushedCustomizePage(state, w, picker) : nullptr;
    QQuickItem *row = page ? page->findChild<QQuickItem *>(QStringLiteral("frameStyleRow")) : nullptr;
    QQuickItem *segments[] = {row ? visualChild(row, "segment2MouseArea") : nullptr,
                              row ? visualChild(row, "segment4MouseArea") : nullptr};
    if (!segments[0] || !segments[1]) {
        if (page)
            state.SkipWithError("the Frame row has no segments");
        return;
    }
    QQuickItem *root = w.item("mapLayoutItem");
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool dark = turn % 2 == 0;
        QQuickItem *segment = segments[turn++ % 2];
        w.nextFrame();
        state.ResumeTiming();
        clickItem(w, segment);
        if (!waitFor([root, dark] { return root->property("libraryDarkUIStyle").toBool() == dark; })
            || !w.nextFrame()) {
            state.SkipWithError("the library was not restyled");
            break;
        }
    }
    closeAppearancePicker(w);
}

// The appearance picker opened from the library until drawn: under 100 ms;
// hidden between turns.
void BM_AppearanceOpen(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedAppearancePicker(state, w);
    if (!picker)
        return;
    QQuickItem *list = w.item("menu_content_");
    for (auto _ : state) {
        state.PauseTiming();
        closeAppearancePicker(w);
        state.ResumeTiming();
        QMetaObject::invokeMethod(list, "showUIStylePicker");
        if (!picker->isVisible() || !w.nextFrame()) {
            state.SkipWithError("the appearance picker did not show");
            break;
        }
    }
    closeAppearancePicker(w);
}

// The customise page pushed by the link row until it is made and its
// first frame drawn (the slide goes on after): under 100 ms; popped by
// the header between turns.
void BM_AppearanceCustomisePush(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedAppearancePicker(state, w);
    QQuickItem *link = picker ? picker->findChild<QQuickItem *>(QStringLiteral("customizeThemeLinkRow")) : nullptr;
    if (!link) {
        if (picker)
            state.SkipWithError("the themes page has no link row");
        return;
    }
    QQuickItem *stack = appearanceStack(picker);
    for (auto _ : state) {
        state.PauseTiming();
        backToThemesPage(w, picker);
        w.nextFrame();
        state.ResumeTiming();
        clickItem(w, link);
        if (stack->property("depth").toInt() != 2 || !w.nextFrame()) {
            state.SkipWithError("the customise page was not pushed");
            break;
        }
    }
    closeAppearancePicker(w);
}

// The appearance picker made as makePanels() makes it, under the panels,
// and destroyed between turns: a figure to quote.
void BM_AppearancePickerCreation(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *panels = w.item("uiStylePicker") ? w.item("uiStylePicker")->parentItem() : nullptr;
    if (!panels) {
        state.SkipWithError("the panels are not made");
        return;
    }
    QQmlComponent component(&w.engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/PickerUIStyle2.qml")));
    for (auto _ : state) {
        QObject *made = component.beginCreate(qmlContext(panels));
        if (!made) {
            state.SkipWithError("the picker could not be made");
            break;
        }
        made->setProperty("visible", false);
        qobject_cast<QQuickItem *>(made)->setParentItem(panels);
        component.completeCreate();
        state.PauseTiming();
        delete made;
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AppearancePresetUntilListDrawn)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AppearanceFrameStyle)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AppearanceOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AppearanceCustomisePush)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AppearancePickerCreation)->Unit(benchmark::kMillisecond)->Iterations(20);

// The context most tasks link to, as the heavy user's busiest one.
QString mostLinkedContext()
{
    return masterValue(QStringLiteral("select contextuid from aiitemcontext where deleted_flag=0 group by contextuid "
                                      "order by count(*) desc, contextuid limit 1"),
                       {})
        .toString();
}

// The context's list shown with its settings inspector, or null with the
// run stopped.
QQuickItem *shownContextSettings(benchmark::State &state, Window &w, const QString &context)
{
    w.scene()->hideLibraryInspector();
    w.controller.projectSelectionChanged(QStringLiteral("C"), context);
    if (!waitFor([&w, &context] { return w.scene()->currentProjectUID() == context; }, 60000)) {
        state.SkipWithError("the context's list did not show");
        return nullptr;
    }
    w.scene()->showLibraryInspector();
    QQuickItem *details = w.item("mapExtCSInspectorDetails");
    if (!details || details->property("contextUID").toString() != context || !w.nextFrame()) {
        state.SkipWithError("the context settings inspector did not show the context");
        return nullptr;
    }
    return details;
}

// From the show of the context host on the busiest context until its
// title is drawn: under 100 ms.
void BM_ShowContextSettings(benchmark::State &state)
{
    Window &w = window();
    const QString context = mostLinkedContext();
    QQuickItem *details = shownContextSettings(state, w, context);
    QQuickItem *title = details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorTitleInput")) : nullptr;
    const QString name = title ? title->property("itemTitle").toString() : QString();
    for (auto _ : state) {
        if (!title)
            break;
        state.PauseTiming();
        w.scene()->hideLibraryInspector();
        title->setProperty("itemTitle", QString());
        w.nextFrame();
        state.ResumeTiming();
        w.scene()->showLibraryInspector();
        if (title->property("itemTitle").toString() != name || !w.nextFrame()) {
            state.SkipWithError("the context settings inspector did not show the context");
            break;
        }
    }
    state.counters["links"]
        = masterValue(QStringLiteral("select count(*) from aiitemcontext where deleted_flag=0 and contextuid=?"),
                      {context})
              .toInt();
    w.scene()->hideLibraryInspector();
    w.showProject(kProject, kProjectTasks);
}

// The parent picker of the context inspector opened in place over every
// context of the heavy user until drawn: under 100 ms.
void BM_OpenContextParentPicker(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *details = shownContextSettings(state, w, mostLinkedContext());
    QQuickItem *button
        = details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorProjectDefaultMouseArea")) : nullptr;
    QQuickItem *row = details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorProject")) : nullptr;
    QQuickItem *picker = details ? details->findChild<QQuickItem *>(
                                       QStringLiteral("extInspectorContextSettingsParentInPlacePickerSelector"))
                                 : nullptr;
    for (auto _ : state) {
        if (!button || !row || !picker)
            break;
        state.PauseTiming();
        if (row->property("inPlacePickerVisible").toBool())
            clickOn(w, button);
        w.nextFrame();
        state.ResumeTiming();
        clickOn(w, button);
        auto *model = qobject_cast<QAbstractItemModel *>(picker->property("contextModel").value<QObject *>());
        // Every context outside the shown one's branch, and the top level.
        if (!row->property("inPlacePickerVisible").toBool() || !model || model->rowCount() < 290 || !w.nextFrame()) {
            if (model)
                state.counters["contexts"] = model->rowCount();
            state.SkipWithError("the parent picker did not list the contexts");
            break;
        }
        state.counters["contexts"] = model->rowCount();
    }
    if (row && row->property("inPlacePickerVisible").toBool())
        clickOn(w, button);
    w.scene()->hideLibraryInspector();
    w.showProject(kProject, kProjectTasks);
}

// A city typed into the context inspector and committed, until the
// reloaded inspector is drawn: under 100 ms; storeMs is the store with its
// change-log row alone: under 10 ms.
void BM_ContextFieldCommit(benchmark::State &state)
{
    Window &w = window();
    const QString context = mostLinkedContext();
    QQuickItem *details = shownContextSettings(state, w, context);
    QQuickItem *input = details ? details->findChild<QQuickItem *>(QStringLiteral("extInspectorEmailInput")) : nullptr;
    QVector<double> store;
    int round = 0;
    for (auto _ : state) {
        if (!input)
            break;
        const QString text = QStringLiteral("bench%1@x.org").arg(++round);
        state.PauseTiming();
        QMetaObject::invokeMethod(input, "startEdit");
        QQuickItem *field = input->findChild<QQuickItem *>(QStringLiteral("itemTitleInput"));
        field->setProperty("text", text);
        w.nextFrame();
        state.ResumeTiming();
        QMetaObject::invokeMethod(input, "endEdit", Q_ARG(QVariant, true));
        if (details->property("context_adr_email").toString() != text || !w.nextFrame()) {
            state.SkipWithError("the committed field was not stored");
            break;
        }
        state.PauseTiming();
        QElapsedTimer timer;
        timer.start();
        const bool stored = w.scene()->model()->setContextStringFieldForContextUID(
            context, QStringLiteral("adr_city"), QStringLiteral("City %1").arg(round));
        store << timer.nsecsElapsed() / 1e6;
        state.ResumeTiming();
        if (!stored) {
            state.SkipWithError("the city was not stored");
            break;
        }
    }
    state.counters["storeMs"] = medianOf(store);
    w.scene()->hideLibraryInspector();
    w.showProject(kProject, kProjectTasks);
}

// The context settings inspector made in its hidden host, as the start-up
// preloads it.
void BM_PreloadContextSettings(benchmark::State &state)
{
    timeSettingsPreload(state, "mapExtCSInspectorLoader_", "Context");
}

BENCHMARK(BM_ShowContextSettings)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_OpenContextParentPicker)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ContextFieldCommit)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_PreloadContextSettings)->Unit(benchmark::kMillisecond)->Iterations(20);

// The customise page's item scrolled until its bottom edge is in view and
// drawn.
bool scrolledIntoView(Window &w, QQuickItem *page, QQuickItem *item)
{
    if (!item || !w.nextFrame())
        return false;
    QQuickItem *content = page->property("contentItem").value<QQuickItem *>();
    const qreal bottom = item->mapToItem(content, QPointF(0, item->height())).y();
    page->setProperty("contentY", qMax<qreal>(0, bottom - page->height()));
    return w.nextFrame();
}

// London and Seoul by turns in the Background section until the task
// area's background holds the new picture, decoded, and the frame is
// drawn: under 100 ms.
void BM_AppearanceWallpaperPick(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedAppearancePicker(state, w);
    QQuickItem *page = picker ? pushedCustomizePage(state, w, picker) : nullptr;
    QQuickItem *grid = page ? page->findChild<QQuickItem *>(QStringLiteral("pickerUIStyleImageSelectionGrid_")) : nullptr;
    QQuickItem *cells[] = {grid ? visualChild(grid, "wallpaperCell25") : nullptr,
                           grid ? visualChild(grid, "wallpaperCell21") : nullptr};
    QQuickItem *background = w.item("mapBackground");
    if (!cells[0] || !cells[1] || !background || !scrolledIntoView(w, page, cells[0])) {
        if (page)
            state.SkipWithError("the wallpaper grid has no cells in view");
        return;
    }
    const char *pictures[] = {"london01", "seoul01"};
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char *picture = pictures[turn % 2];
        QQuickItem *cell = cells[turn++ % 2];
        w.nextFrame();
        state.ResumeTiming();
        clickItem(w, cell);
        const bool shown = waitFor([background, picture] {
            if (!background->property("backgroundImage").toString().contains(QLatin1String(picture)))
                return false;
            // Every picture below the background has finished loading.
            const QList<QQuickItem *> images = background->findChildren<QQuickItem *>();
            return std::all_of(images.begin(), images.end(), [](QQuickItem *image) {
                const QVariant status = image->property("status");
                return !status.isValid() || image->property("source").toString().isEmpty() || status.toInt() != 2;
            });
        });
        if (!shown || !w.nextFrame()) {
            state.SkipWithError("the wallpaper was not shown");
            break;
        }
    }
    closeAppearancePicker(w);
}

// One load-style pick, Compact and 2 Lines by turns on the task list's
// node row, until stored and written to the settings file: under 10 ms.
void BM_AppearanceLoadStylePick(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedAppearancePicker(state, w);
    QQuickItem *page = picker ? pushedCustomizePage(state, w, picker) : nullptr;
    QQuickItem *section = page ? page->findChild<QQuickItem *>(QStringLiteral("taskListStyleSection_")) : nullptr;
    QQuickItem *row = section ? section->findChild<QQuickItem *>(QStringLiteral("nodeRow")) : nullptr;
    QQuickItem *segments[] = {row ? visualChild(row, "segment2MouseArea") : nullptr,
                              row ? visualChild(row, "segment3MouseArea") : nullptr};
    if (!segments[0] || !segments[1] || !scrolledIntoView(w, page, row)) {
        if (page)
            state.SkipWithError("the node row has no segments in view");
        return;
    }
    int turn = 0;
    for (auto _ : state) {
        QQuickItem *segment = segments[turn++ % 2];
        clickItem(w, segment);
    }
    closeAppearancePicker(w);
}

// The Background section collapsed and expanded again with its 29
// thumbnails until drawn: under 100 ms; collapsed between turns.
void BM_AppearanceBackgroundExpand(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedAppearancePicker(state, w);
    QQuickItem *page = picker ? pushedCustomizePage(state, w, picker) : nullptr;
    QQuickItem *header = page ? page->findChild<QQuickItem *>(QStringLiteral("backgroundStyleHeader_")) : nullptr;
    if (!header || !scrolledIntoView(w, page, header)) {
        if (page)
            state.SkipWithError("the Background header is not in view");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!header->property("isCollapsed").toBool())
            clickItem(w, header);
        w.nextFrame();
        state.ResumeTiming();
        clickItem(w, header);
        if (header->property("isCollapsed").toBool() || !w.nextFrame()) {
            state.SkipWithError("the Background section did not open");
            break;
        }
    }
    closeAppearancePicker(w);
}

// One scroll step of the customise page, down and back by turns, until
// drawn: under 16 ms of CPU.
void BM_AppearanceCustomiseScrollStep(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = openedAppearancePicker(state, w);
    QQuickItem *page = picker ? pushedCustomizePage(state, w, picker) : nullptr;
    if (!page)
        return;
    const qreal step = 40;
    int turn = 0;
    for (auto _ : state) {
        const qreal y = page->property("contentY").toReal();
        page->setProperty("contentY", turn++ % 20 < 10 ? y + step : y - step);
        if (!w.nextFrame()) {
            state.SkipWithError("the page was not drawn");
            break;
        }
    }
    closeAppearancePicker(w);
}

BENCHMARK(BM_AppearanceWallpaperPick)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AppearanceLoadStylePick)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_AppearanceBackgroundExpand)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AppearanceCustomiseScrollStep)->Unit(benchmark::kMillisecond)->Iterations(60);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    BenchRun::isolate("xcb");
    prepareWindowsAsTheProgramDoes();
    QApplication app(argc, argv);
    LocalZoneCache::install(&app);
    QmlTypes::registerAll();
    PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
    const QSqlDatabase db = BenchDatabase::master(QStringLiteral("container.tdb"), fill);
    if (!addHeavyInspectorTask(db) || !addProjectLanes(db))
        qFatal("the heavy inspector task or the project's lanes could not be stored");
    window();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
