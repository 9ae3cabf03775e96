// The task rows the program ships, on the heavy-user database (bench/heavydb.h,
// 50,000 tasks) with its big project of 3,000 tasks (bench/heavylists.h).
//
// Two of every three tasks of the big project carry two of the database's
// contexts, one of them as a role, so their rows show chips.
//
// In the real main window with the real controllers (run under Xvfb with the
// xcb platform, so that frames are really drawn): the big project chosen in
// the library until its list is built and the first frame with it is drawn,
// in the compact layout and with three lines of note preview, and the same
// list rebuilt by the scene controller until drawn: under 500 ms. One link
// removed from a row until its chips are drawn again: under 100 ms. A
// progress entry added, as the inspector adds it, to a task whose row is
// hidden as far below the view, until the controller has the row up to
// date with no rebuild still to come and the next frame is drawn: under
// 100 ms. One scroll step of that list, the flickable's handler alone and
// until the frame is drawn (with the bars' frozen glass and without); and a
// drag started on a row by a pointer move, from the move until the
// platform's drag would begin: under 16 ms each.
//
// In the same window, the big project holding also a task of 200 subtasks:
// that task folded by the controller and unfolded again, each until drawn,
// under 100 ms (the unfold also until its first view is drawn, the rest
// made later in slices); one step of a swipe on a row of that list in the touch
// style, until drawn, under 16 ms.
//
// On the scene stage with the real rows: a Shift-click range over the
// Everything list capped at 10,000 rows, with the display pass that shows
// it: under 100 ms. On that list capped at 2,000 and 10,000 rows, built:
// the controller's look-up by uid of a task the list does not hold, as a
// scroll to a task or a reload asks for one; and a reset of the shown
// model (its rows read anew from the database), where the time is what
// the scene controller does with the reset signals alone and wholeResetMs
// the model's reload with them.

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/perfwindow.h"
#include "bench/realmainwindow.h"
#include "tests/views/scenestage.h"
#include "views/items/dragstarter.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {
const QString kAway = QStringLiteral("BENCH ROWS AWAY");
const QString kFoldTask = QStringLiteral("BENCH FOLD TASK");
const int kFoldSubtasks = 200;

QString foldSubtask(int i)
{
    return QStringLiteral("BENCH FOLD SUBTASK %1").arg(i);
}

bool addFoldTask(QSqlDatabase db)
{
    db.transaction();
    bool ok = BenchDatabase::addTask(db, kFoldTask, HeavyLists::kBigProject, QString());
    for (int i = 0; ok && i < kFoldSubtasks; ++i)
        ok = BenchDatabase::addTask(db, foldSubtask(i), HeavyLists::kBigProject, kFoldTask);
    return db.commit() && ok;
}

// Links of the big project's tasks to the first contexts of the database.
bool linkContexts(QSqlDatabase db)
{
    QSqlQuery contexts(db);
    QStringList uids;
    if (!contexts.exec(QStringLiteral("select uid from aicontexts where coalesce(deleted_flag, 0) = 0 "
                                      "order by uid limit 40")))
        return false;
    while (contexts.next())
        uids << contexts.value(0).toString();
    if (uids.size() < 2 || !db.transaction())
        return false;
    bool ok = true;
    for (int i = 0; ok && i < 3000; ++i) {
        if (i % 3 == 0)
            continue;
        const QString task = QStringLiteral("big-%1").arg(i);
        for (int link = 0; ok && link < 2; ++link) {
            ok = BenchDatabase::exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type, "
                                                        "deleted_flag) values (?, ?, ?, ?, 0)"),
                                     {task + QStringLiteral("@%1").arg(link), task, uids.at((i + link) % uids.size()),
                                      link == 0 ? QStringLiteral("R") : QString()});
        }
    }
    return ok && db.commit();
}

bool fill(QSqlDatabase db)
{
    return HeavyLists::fill(db) && linkContexts(db)
           && BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kAway, QStringLiteral("Empty project")})
           && addFoldTask(db);
}

QString scalarText(QSqlDatabase db, const QString &sql, const QString &value)
{
    QSqlQuery query(db);
    query.prepare(sql);
    query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

int openRowsOfTheBigProject()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.prepare(QStringLiteral("select count(*) from aiitems where aiprojects_uid=? and completed_dt is null"));
    query.addBindValue(HeavyLists::kBigProject);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

struct Window : RealMainWindow
{
    QQuickItem *flickable = item("flickableItem");
    int rows = 0;

    Window()
    {
        showProject(HeavyLists::kBigProject, openRowsOfTheBigProject());
        rows = listedRows();
    }

    // A frame of thousands of rows may take longer than the harness's
    // second.
    bool drawn()
    {
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        window->update();
        return frames.wait(10000);
    }

    // The big project again, from the empty one: until its first view is
    // drawn, or until the slices after it have made every row.
    bool showBigProject(bool everyRow = true)
    {
        controller.projectSelectionChanged(QStringLiteral("P"), HeavyLists::kBigProject);
        if (!everyRow)
            return waitFor([this] { return scene()->rowsMadeSoFar() > 1; }) && drawn();
        return everyRowMade() && listedRows() == rows && drawn();
    }

    // The slices of a list of thousands may take longer than the harness's
    // ten seconds.
    bool everyRowMade()
    {
        return waitFor([this] { return !scene()->buildIsPending(); }, 60000);
    }

    // 1: the bars' frozen glass as it is; 0: solid bars.
    void useGlass(bool on)
    {
        QQuickItem *root = item("mapLayoutItem");
        for (const char *bar : {"ribbonBarSolidBackgroundColor_", "librarySolidBackgroundColor_",
                                "filterBarSolidBackgroundColor_", "inspectorSolidBackgroundColor_"})
            root->setProperty(bar, on ? 0 : 1);
    }

    void showEmptyProject()
    {
        controller.projectSelectionChanged(QStringLiteral("P"), kAway);
        waitFor([this] { return listedRows() < 3; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        drawn();
    }
};

QSqlDatabase database()
{
    return BenchDatabase::master(QStringLiteral("rows.tdb"), fill);
}

Window &window()
{
    static Window *shared = nullptr;
    if (!shared) {
        database();
        shared = new Window();
    }
    return *shared;
}

// Arguments: the lines of note preview (0: the compact layout); 1: until
// every row is made, 0: until the first view is drawn.
void BM_BigProjectChosenAndDrawn(benchmark::State &state)
{
    Window &w = window();
    w.scene()->setNumberOfPreviewLines(int(state.range(0)));
    const bool everyRow = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.showEmptyProject();
        state.ResumeTiming();
        if (!w.showBigProject(everyRow)) {
            state.SkipWithError("the big project's rows were not built or drawn");
            break;
        }
    }
    w.everyRowMade();
    state.counters["rows"] = w.scene()->nodes().size();
    w.scene()->setNumberOfPreviewLines(0);
}

// Argument 1: until every row is made, 0: until the first view is drawn.
void BM_BigProjectRebuiltAndDrawn(benchmark::State &state)
{
    Window &w = window();
    w.showBigProject();
    const bool everyRow = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.everyRowMade();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.drawn();
        state.ResumeTiming();
        w.scene()->reloadTaskmap(true);
        if (!w.drawn() || (everyRow && !w.everyRowMade())) {
            state.SkipWithError("the rebuilt list was not drawn");
            break;
        }
    }
    state.counters["rows"] = w.scene()->nodes().size();
}

// Argument 0: the flickable's handler alone; 1: until the frame with the
// new position is drawn, with the bars' frozen glass, which draws the task
// area again under each bar; 2: the same with solid bars.
void BM_ScrollStep(benchmark::State &state)
{
    Window &w = window();
    w.showBigProject();
    const bool drawn = state.range(0) != 0;
    w.useGlass(state.range(0) != 2);
    const int step = 40;
    const qreal bottom = w.flickable->property("contentHeight").toReal() - w.flickable->height();
    w.flickable->setProperty("contentY", 0);
    w.drawn();
    QSignalSpy frames(w.window, &QQuickWindow::frameSwapped);
    for (auto _ : state) {
        qreal y = w.flickable->property("contentY").toReal() + step;
        if (y > bottom) {
            state.PauseTiming();
            w.flickable->setProperty("contentY", 0);
            w.drawn();
            y = step;
            state.ResumeTiming();
        }
        frames.clear();
        w.flickable->setProperty("contentY", y);
        if (drawn && !frames.wait(10000)) {
            state.SkipWithError("the scrolled frame was not drawn");
            break;
        }
    }
    w.useGlass(true);
    state.counters["rows"] = w.scene()->nodes().size();
}

// Notes when the row's drag reaches the platform and ends it at once.
class TimedDragStart : public DragStarter
{
public:
    Qt::DropAction exec(QDrag *, Qt::DropActions) override
    {
        reachedAfterNs = clock.nsecsElapsed();
        return Qt::IgnoreAction;
    }

    QElapsedTimer clock;
    qint64 reachedAfterNs = -1;
};

// A press on the third row's title and a move of 15 pixels: the row's drag
// data, its drag state and the container's until the drag would begin.
void BM_DragStart(benchmark::State &state)
{
    Window &w = window();
    w.showBigProject();
    w.flickable->setProperty("contentY", 0);
    w.drawn();
    auto *starter = new TimedDragStart;
    DragStarter::setInstance(starter);
    QQuickItem *row = w.scene()->nodes().value(3);
    const QPointF press = row->mapToScene(QPointF(row->width() * 0.6, row->height() / 2));
    const QPointF moved = press + QPointF(0, 15);
    int started = 0;
    for (auto _ : state) {
        QMouseEvent down(QEvent::MouseButtonPress, press, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(w.window, &down);
        starter->reachedAfterNs = -1;
        starter->clock.start();
        QMouseEvent move(QEvent::MouseMove, moved, moved, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(w.window, &move);
        if (starter->reachedAfterNs < 0) {
            state.SkipWithError("no drag began");
            break;
        }
        state.SetIterationTime(starter->reachedAfterNs / 1e9);
        ++started;
        QMouseEvent up(QEvent::MouseButtonRelease, moved, moved, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(w.window, &up);
        // Apart: a release soon after the last would count as a double click.
        QTest::qWait(420);
    }
    DragStarter::setInstance(nullptr);
    state.counters["drags"] = started;
}

// The first shown row with chips loses its role link, as the inspector's
// "X" removes it, until the row's chips are drawn again; the link comes
// back between the runs.
void BM_LinkRemovedUntilChipsDrawn(benchmark::State &state)
{
    Window &w = window();
    w.showBigProject();
    w.flickable->setProperty("contentY", 0);
    w.drawn();
    QQuickItem *row = nullptr;
    for (QQuickItem *node : w.scene()->nodes()) {
        if (node->property("contextPillCount").toInt() == 2) {
            row = node;
            break;
        }
    }
    if (!row) {
        state.SkipWithError("no row with chips");
        return;
    }
    const QString task = row->property("itemUID").toString();
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("MASTER"));
    for (auto _ : state) {
        w.scene()->removeContextForTypeFromItem(
            scalarText(db, QStringLiteral("select contextuid from aiitemcontext where uid = ?"), task + "@0"),
            QStringLiteral("R"), task);
        if (row->property("contextPillCount").toInt() != 1 || !w.drawn()) {
            state.SkipWithError("the row's chips were not redrawn");
            break;
        }
        state.PauseTiming();
        BenchDatabase::exec(db, QStringLiteral("update aiitemcontext set deleted_flag = 0 where uid = ?"),
                            {task + "@0"});
        row->setProperty("contextPillCount", w.scene()->reloadContextsForNode(
                                                   row, task, QStringLiteral("contextPillRect"), QStringLiteral("ALL"),
                                                   true, false));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.drawn();
        state.ResumeTiming();
    }
    state.counters["rows"] = w.scene()->nodes().size();
}

// Argument 0: a task in the middle of the big project, its row far below
// the top of the list and hidden as out of view; 1: a subtask of the
// folded task of 200 subtasks, which has no row. Until the controller has
// the row up to date, or sees there is none, with no rebuild still to come
// and its rows all made, and the next frame is drawn.
void BM_EntryAddedToAnOutOfViewRow(benchmark::State &state)
{
    Window &w = window();
    w.showBigProject();
    w.flickable->setProperty("contentY", 0);
    AIActionMapWidget *scene = w.scene();
    const bool folded = state.range(0) == 1;
    QString task = foldSubtask(5);
    if (folded) {
        scene->collapseItem(kFoldTask, HeavyLists::kBigProject);
    } else {
        // A list plans the row halfway down and makes it only in view.
        task = scene->rows().at(scene->rows().count() / 2).uid;
        const QList<QQuickItem *> made = scene->nodes();
        const bool isMade = std::any_of(made.cbegin(), made.cend(), [&task](QQuickItem *row) { return row->objectName() == task; });
        if (!task.startsWith(QLatin1String("big-")) || isMade) {
            state.SkipWithError("no task row out of view");
            return;
        }
    }
    w.drawn();
    int percent = 0;
    double callMs = 0;
    int rebuilds = 0;
    for (auto _ : state) {
        percent = (percent + 7) % 100;
        QElapsedTimer clock;
        clock.start();
        scene->addProgress(task, percent, QStringLiteral("Measured"));
        callMs += clock.nsecsElapsed() / 1e6;
        rebuilds += scene->scheduledReloads();
        const bool refreshed = waitFor([scene, &task, percent, folded] {
            if (scene->scheduledReloads() > 0 || scene->buildIsPending())
                return false;
            QQuickItem *shown = scene->nodeForUID(task);
            return folded ? !shown : shown && shown->property("itemProgress").toInt() == percent;
        }, 60000);
        if (!refreshed || !w.drawn()) {
            state.SkipWithError("the row did not take the entry");
            break;
        }
    }
    if (folded)
        scene->expandItem(kFoldTask, HeavyLists::kBigProject);
    // call_ms: the add's own call; rebuilds: runs that left a rebuild to
    // come.
    state.counters["call_ms"] = benchmark::Counter(callMs, benchmark::Counter::kAvgIterations);
    state.counters["rebuilds"] = rebuilds;
    state.counters["rows"] = scene->nodes().size();
}

bool subtasksShown(AIActionMapWidget *scene)
{
    return scene->nodeForUID(foldSubtask(0)) && scene->nodeForUID(foldSubtask(kFoldSubtasks - 1));
}

bool subtasksHidden(AIActionMapWidget *scene)
{
    return !scene->nodeForUID(foldSubtask(0)) && !scene->nodeForUID(foldSubtask(kFoldSubtasks - 1));
}

// The first and last subtask rows, read before a timed fold: looking a task
// up by its uid once it is folded reads every row's uid, several times the
// fold's own cost.
struct SubtaskRows
{
    QPointer<QQuickItem> first;
    QPointer<QQuickItem> last;

    explicit SubtaskRows(AIActionMapWidget *scene)
        : first(scene->nodeForUID(foldSubtask(0)))
        , last(scene->nodeForUID(foldSubtask(kFoldSubtasks - 1)))
    {
    }

    bool outOf(const QList<QQuickItem *> &rows) const
    {
        return first && last && !rows.contains(first) && !rows.contains(last);
    }
};

// Argument 0: the fold, which takes the subtask rows out and moves the rows
// below up; 1: the unfold with every subtask row made; 2: the unfold until
// its first view is drawn. Each until drawn.
void BM_FoldTaskOf200Subtasks(benchmark::State &state)
{
    Window &w = window();
    w.showBigProject();
    AIActionMapWidget *scene = w.scene();
    const bool unfold = state.range(0) >= 1;
    const bool firstView = state.range(0) == 2;
    auto fold = [scene](bool folded, bool viewOnly, const SubtaskRows *rows = nullptr) {
        if (folded)
            scene->collapseItem(kFoldTask, HeavyLists::kBigProject);
        else
            scene->expandItem(kFoldTask, HeavyLists::kBigProject);
        return waitFor([scene, folded, viewOnly, rows] {
            if (folded)
                return rows ? rows->outOf(scene->nodes()) : subtasksHidden(scene);
            return viewOnly ? scene->nodeForUID(foldSubtask(0)) != nullptr : subtasksShown(scene);
        });
    };
    for (auto _ : state) {
        state.PauseTiming();
        if (!fold(unfold, false) || !waitFor([scene] { return !scene->buildIsPending(); })) {
            state.SkipWithError("the task was not folded or unfolded before the step");
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.drawn();
        const SubtaskRows rows(scene);
        state.ResumeTiming();
        if (!fold(!unfold, firstView, &rows) || !w.drawn()) {
            state.SkipWithError("the fold did not finish or was not drawn");
            break;
        }
    }
    if (!subtasksShown(scene))
        fold(false, false);
    state.counters["rows"] = scene->nodes().size();
}

// A press on the fourth row in the touch style, which the row takes once
// its mobileDragStyle is written, and one move of a partial swipe after
// another: the frame and the button follow the pointer. Argument 0: the
// move's handling alone; 1: until drawn.
void BM_SwipeStep(benchmark::State &state)
{
    const bool untilDrawn = state.range(0) == 1;
    Window &w = window();
    w.showBigProject();
    w.flickable->setProperty("contentY", 0);
    QQuickItem *row = w.scene()->nodes().value(3);
    row->setProperty("mobileDragStyle", true);
    w.drawn();
    const QPointF press = row->mapToScene(QPointF(row->width() * 0.6, row->height() / 2));
    QMouseEvent down(QEvent::MouseButtonPress, press, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(w.window, &down);
    // Past the row's threshold, short of its button's width.
    auto *area = row->findChild<QQuickItem *>(QStringLiteral("itemLeftInternalDragMouseArea_"));
    const qreal travel = area ? area->property("dragThreshold").toReal() + 10 : 0;
    int step = 0;
    for (auto _ : state) {
        const QPointF at = press - QPointF(travel + 10 * (step++ % 2), 0);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(w.window, &move);
        if (untilDrawn && !w.drawn()) {
            state.SkipWithError("the swiped row was not drawn");
            break;
        }
    }
    const bool swiped = row->property("accessoryButtonPartiallyVisible").toBool();
    QMouseEvent up(QEvent::MouseButtonRelease, press, press, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QGuiApplication::sendEvent(w.window, &up);
    QMetaObject::invokeMethod(row, "hideAccessoryButtons");
    row->setProperty("mobileDragStyle", false);
    if (!swiped)
        state.SkipWithError("the row did not swipe");
}

// The rows of the open big project's first view made again as a build
// makes them, in the real window with its engine and script heap, and
// thrown away between the runs: the making of a row alone. Argument: the
// lines of note preview (0: the compact layout).
void BM_FirstViewRowsMade(benchmark::State &state)
{
    const int kRows = 16;
    Window &w = window();
    AIActionMapWidget *scene = w.scene();
    scene->setNumberOfPreviewLines(int(state.range(0)));
    w.showBigProject();
    QList<QModelIndex> indexes;
    for (QQuickItem *node : scene->nodes()) {
        const QModelIndex index = node->property("itemModelIndex").value<QModelIndex>();
        if (index.isValid() && indexes.size() < kRows)
            indexes << index;
    }
    auto value = [](const QModelIndex &index, int column) {
        return index.sibling(index.row(), column).data().toString();
    };
    QList<QQuickItem *> made;
    double totalMs = 0;
    // As a build does: the project's values read once for all its rows.
    scene->beginBuildLookups();
    for (auto _ : state) {
        {
            PerfWindow profiled;
            QElapsedTimer clock;
            clock.start();
            for (const QModelIndex &index : indexes)
                made << scene->createMapNode(index, value(index, ActionModel::UIDColumn),
                                             value(index, ActionModel::ProjectUIDColumn),
                                             value(index, ActionModel::TypeColumn),
                                             value(index, ActionModel::NameColumn), 1, 0);
            totalMs += clock.nsecsElapsed() / 1e6;
        }
        state.PauseTiming();
        qDeleteAll(made);
        made.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    scene->endBuildLookups();
    state.counters["rows"] = indexes.size();
    state.counters["msPerRow"] = indexes.isEmpty() ? 0 : totalMs / state.iterations() / indexes.size();
    scene->setNumberOfPreviewLines(0);
}

// --- the scene stage with the real rows ---

std::unique_ptr<ActionModel> everythingCapped(int limit)
{
    ListModelRequest request = BenchDatabase::openList(QStringLiteral("INTERNAL REVIEW EVERYTHING"));
    request.loadflag = ListKind::DashboardPanel;
    request.recentlyCompleted = false;
    request.limitRows = limit;
    return std::unique_ptr<ActionModel>(request.build(database()));
}

// The controller on the stage, showing the model as the Everything list.
bool showOnStage(SceneStage &stage, ActionModel *model)
{
    if (!stage.load().isEmpty())
        return false;
    AIActionMapWidget &controller = *stage.controller;
    controller.setMapStyle(ViewStyle::Tree, false);
    controller.setCurrentProjectUID(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ListKind::DashboardPanel);
    controller.setReadOnly(false);
    controller.setModel(model);
    return true;
}

void BM_ShiftClickRangeOverRealRows(benchmark::State &state)
{
    std::unique_ptr<ActionModel> model = everythingCapped(10000);
    SceneStage stage;
    if (!showOnStage(stage, model.get())) {
        state.SkipWithError("the stage did not load");
        return;
    }
    AIActionMapWidget &controller = *stage.controller;
    const QList<QQuickItem *> nodes = controller.nodes();
    const QModelIndex first = nodes.value(1)->property("itemModelIndex").value<QModelIndex>();
    const QModelIndex last = nodes.last()->property("itemModelIndex").value<QModelIndex>();
    stage.runDisplaySync();
    for (auto _ : state) {
        state.PauseTiming();
        controller.deselectAll();
        controller.changeSelectionByIndex(QString(), first, 0);
        stage.runDisplaySync();
        state.ResumeTiming();
        controller.changeSelectionByIndex(QString(), last, int(Qt::ShiftModifier));
        if (!stage.runDisplaySync()) {
            state.SkipWithError("no display pass");
            break;
        }
    }
    state.counters["selected"] = controller.selectionCount();
    state.counters["rows"] = nodes.size();
    controller.setModel(nullptr);
}

// The list as far as a look-up by uid makes it: every row where all are
// made, whatever the controller makes on demand otherwise.
void finishList(AIActionMapWidget &controller, const ActionModel &model)
{
    const QStringList uids = model.getItemsUIDListForModel();
    controller.nodeForUID(uids.value(0));
    controller.nodeForUID(uids.value(uids.size() - 1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_LookUpMissingUID(benchmark::State &state)
{
    std::unique_ptr<ActionModel> model = everythingCapped(int(state.range(0)));
    SceneStage stage;
    if (!showOnStage(stage, model.get())) {
        state.SkipWithError("the stage did not load");
        return;
    }
    AIActionMapWidget &controller = *stage.controller;
    finishList(controller, *model);
    const QString missing = QStringLiteral("BENCH NO SUCH TASK");
    for (auto _ : state) {
        if (controller.nodeForUID(missing)) {
            state.SkipWithError("a task the list does not hold was found");
            break;
        }
    }
    state.counters["rows"] = model->getItemsUIDListForModel().size();
    controller.setModel(nullptr);
}

// Notes when a model's reset signals reach it: connected to the model
// before the controller and once more after it, the marks hold what the
// controller's own handlers of those signals took.
struct ResetClock
{
    QElapsedTimer clock;
    qint64 aboutAt = 0;
    qint64 resetAt = 0;
    qint64 handledNs = 0;

    void connectFirst(ActionModel *model, QObject *context)
    {
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, context,
                         [this] { aboutAt = clock.nsecsElapsed(); });
        QObject::connect(model, &QAbstractItemModel::modelReset, context, [this] { resetAt = clock.nsecsElapsed(); });
    }
    void connectLast(ActionModel *model, QObject *context)
    {
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, context,
                         [this] { handledNs += clock.nsecsElapsed() - aboutAt; });
        QObject::connect(model, &QAbstractItemModel::modelReset, context,
                         [this] { handledNs += clock.nsecsElapsed() - resetAt; });
    }
};

void BM_ModelResetHandled(benchmark::State &state)
{
    std::unique_ptr<ActionModel> model = everythingCapped(int(state.range(0)));
    ResetClock marks;
    marks.clock.start();
    // Before the controller is handed the model, so the first marks come
    // before every handler it connects.
    QObject first;
    marks.connectFirst(model.get(), &first);
    SceneStage stage;
    if (!showOnStage(stage, model.get())) {
        state.SkipWithError("the stage did not load");
        return;
    }
    AIActionMapWidget &controller = *stage.controller;
    double wholeMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller.reloadTaskmap(true);
        finishList(controller, *model);
        // Connected anew, so they come after whatever the controller
        // connected meanwhile.
        QObject last;
        marks.connectLast(model.get(), &last);
        marks.handledNs = 0;
        state.ResumeTiming();
        QElapsedTimer whole;
        whole.start();
        model->reloadItems();
        wholeMs += whole.nsecsElapsed() / 1e6;
        state.SetIterationTime(marks.handledNs / 1e9);
    }
    state.counters["wholeResetMs"] = wholeMs / std::max<qint64>(1, state.iterations());
    state.counters["rows"] = model->getItemsUIDListForModel().size();
    controller.setModel(nullptr);
}

BENCHMARK(BM_ShiftClickRangeOverRealRows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LookUpMissingUID)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ModelResetHandled)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BigProjectChosenAndDrawn)->Args({0, 0})->Args({0, 1})->Args({3, 0})->Args({3, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstViewRowsMade)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_BigProjectRebuiltAndDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScrollStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_DragStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_LinkRemovedUntilChipsDrawn)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_EntryAddedToAnOutOfViewRow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FoldTaskOf200Subtasks)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SwipeStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);
}

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv);
}
