// Dragging over and dropping into a heavy user's task area (bench/heavydb.h,
// 50,000 tasks) on the stub documents of the scene tests and the program's
// list rows. One pointer move of a drag (updateDropTargetMarker) over the
// Everything list shown as a 2,000-row list; and a task with 200 subtasks
// dropped onto a row of another project in the same list sorted by hand,
// which writes the move, the subtasks' project and the list's order (the
// scene's reload, 50 ms later, is not part of it); and the list model's
// reload that the drop's slot makes once. Budgets: the move under 2 ms, the
// drop under 100 ms.
//
// Then the real main window with the real controllers over the heavy-user
// database plus a project of 2,000 tasks shown as a list (run under Xvfb
// with the xcb platform, so frames are really drawn): one position step of
// a drag from another program over the task area, low enough to scroll the
// list, through the drop area's handler (marker update and auto-scroll)
// until the frame is drawn: under 16 ms, one frame. And 500 tasks of
// another project dropped as one selection onto the shown list, from the
// drop until the list is rebuilt with them and the frame with its first
// view drawn (the rest of its rows come in slices after the frame): under
// 500 ms. With TOLLIBAR_BENCH_CLOUD set, the window's cloud controller is
// signed in to the cloud stand-in over TLS and pushes what the drops write,
// at the program's own pace.

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "integration/reminders/kdloadremindersfromdatabase.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/pointereventsender.h"
#include "tests/views/scenestage.h"

#include <QQuickItem>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
const int kRows = 2000;
const int kSubtasks = 200;
const QString kEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
const QString kDragged = QStringLiteral("BENCH DRAGGED");

bool fill(QSqlDatabase db)
{
    if (!HeavyLists::fillHeavyUser(db) || !BenchDatabase::addTask(db, kDragged, QStringLiteral("GLOBAL INBOX"), QString()))
        return false;
    for (int i = 0; i < kSubtasks; ++i) {
        if (!BenchDatabase::addTask(db, QStringLiteral("BENCH DRAGGED SUB %1").arg(i), QStringLiteral("GLOBAL INBOX"), kDragged))
            return false;
    }
    return true;
}

// The drops write: a database of their own.
std::unique_ptr<ActionModel> everything(int sortOrder)
{
    ListModelRequest request = BenchDatabase::openList(kEverything);
    request.loadflag = ListKind::DashboardPanel;
    request.sortOrder = sortOrder;
    request.recentlyCompleted = false;
    request.limitRows = kRows;
    return std::unique_ptr<ActionModel>(request.build(BenchDatabase::master(QStringLiteral("drag.sqlite"), fill)));
}

struct ShownList
{
    explicit ShownList(int sortOrder)
        : model(everything(sortOrder))
        , stage(std::make_unique<SceneStage>())
    {
        if (!stage->load().isEmpty())
            qFatal("stub documents not loaded");
        AIActionMapWidget &controller = *stage->controller;
        controller.setMapStyle(ViewStyle::Tree, false);
        controller.setCurrentProjectUID(kEverything, ListKind::Context);
        controller.setReadOnly(false);
        controller.setModel(model.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The list's hidden root comes first.
        for (QQuickItem *node : controller.nodes().mid(1)) {
            if (!node->property("itemUID").toString().startsWith(QLatin1String("INTERNAL")))
                tasks << node;
        }
    }

    std::unique_ptr<ActionModel> model;
    std::unique_ptr<SceneStage> stage;
    QList<QQuickItem *> tasks;
};

QPoint middleOf(const QQuickItem *node)
{
    return QPoint(int(node->x() + node->width() / 2), int(node->y() + node->height() / 2));
}

void BM_MarkerPerPointerMove(benchmark::State &state)
{
    ShownList list(0);
    AIActionMapWidget &controller = *list.stage->controller;
    if (list.tasks.isEmpty()) {
        state.SkipWithError("no task rows");
        return;
    }
    controller.initDropTargetMarker(0, 0);
    int move = 0;
    for (auto _ : state) {
        // Every move lands on another row, as a pointer sweeping the list.
        const QPoint at = middleOf(list.tasks.at((move++ * 37) % list.tasks.size()));
        controller.updateDropTargetMarker(at.x(), at.y());
    }
    state.counters["nodes"] = controller.nodes().size();
    state.counters["lit"] = controller.dropTargetNode() ? 1 : 0;
}

// Two rows of projects of their own; the dragged task goes back and forth.
void BM_DropSubtreeOnRowOfAnotherProject(benchmark::State &state)
{
    ShownList list(5);
    AIActionMapWidget &controller = *list.stage->controller;
    QList<QQuickItem *> targets;
    for (QQuickItem *node : list.tasks) {
        const QString project = node->property("itemProjectUID").toString();
        // A read-only shared project would refuse the drop.
        if (project.isEmpty() || KDHelper::isProjectReadOnly(list.model.get(), false, project))
            continue;
        if (targets.isEmpty() || targets.first()->property("itemProjectUID") != project)
            targets << node;
        if (targets.size() == 2)
            break;
    }
    if (targets.size() < 2) {
        state.SkipWithError("no rows of two projects");
        return;
    }
    const QStringList targetUIDs{targets.at(0)->property("itemUID").toString(),
                                 targets.at(1)->property("itemUID").toString()};
    int drop = 0;
    int moved = 0;
    for (auto _ : state) {
        // The dropped rows join the list: the target is looked up again.
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QQuickItem *target = controller.nodeForUID(targetUIDs.at(drop++ % 2));
        if (!target) {
            state.SkipWithError("target row gone");
            break;
        }
        const QPoint at(int(target->x()) + 5, int(target->y()) + 1);
        const QString project = target->property("itemProjectUID").toString();
        const QString source = list.model->getProjectUIDForUID(kDragged);
        state.ResumeTiming();
        controller.dropItemOnMap(at.x(), at.y(), nullptr, kDragged, source);
        state.PauseTiming();
        moved += list.model->getProjectUIDForUID(QStringLiteral("BENCH DRAGGED SUB 199")) == project ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["rows"] = list.tasks.size();
    state.counters["subtreesMoved"] = moved;
}

// What the drop's slot includes besides its writes: the shown list's model
// read again after the move, with the list's order stored.
void BM_ListModelReloadAfterDrop(benchmark::State &state)
{
    ShownList list(5);
    QQuickItem *target = list.tasks.value(10);
    if (!target) {
        state.SkipWithError("no task rows");
        return;
    }
    list.stage->controller->dropItemOnMap(int(target->x()) + 5, int(target->y()) + 1, nullptr, kDragged,
                                          list.model->getProjectUIDForUID(kDragged));
    for (auto _ : state)
        list.model->reloadItems();
    state.counters["rows"] = list.model->rowCount();
}

// --- the real main window ---

const int kShownTasks = 2000;
const int kSelected = 500;
const QString kShown = QStringLiteral("BENCH DROP SHOWN");
const QString kSource = QStringLiteral("BENCH DROP SOURCE");

QString selectedUID(int i)
{
    return QStringLiteral("BENCH DROP SELECTED %1").arg(i, 3, 10, QLatin1Char('0'));
}

bool fillWithProjects(QSqlDatabase db)
{
    if (!HeavyLists::fillHeavyUser(db) || !db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?), (?, ?)"),
                                  {kShown, QStringLiteral("Shown project"), kSource, QStringLiteral("Source project")});
    for (int i = 0; ok && i < kShownTasks; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("BENCH DROP SHOWN %1").arg(i, 4, 10, QLatin1Char('0')), kShown,
                                    QString());
    for (int i = 0; ok && i < kSelected; ++i)
        ok = BenchDatabase::addTask(db, selectedUID(i), kSource, QString());
    return db.commit() && ok;
}

int shownRows()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.prepare(QStringLiteral("select count(*) from aiitems where aiprojects_uid=?"));
    query.addBindValue(kShown);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

struct MainWindow : RealMainWindow
{
    QQuickItem *flickable = item("flickableItem");
    QQuickItem *dropArea = item("mapDropArea");
    QQuickItem *scrollView = item("mapScrollView");

    MainWindow() { showProject(kShown, shownRows()); }
};

// Made at the first use, after the stub stages are gone: the window's
// database takes the MASTER connection over.
MainWindow &mainWindow()
{
    static MainWindow *shared = nullptr;
    if (!shared) {
        QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
        BenchDatabase::master(QStringLiteral("dragwindow.tdb"), fillWithProjects);
        if (qEnvironmentVariableIsSet("TOLLIBAR_BENCH_CLOUD")) {
            static CloudStandIn standIn;
            standIn.signIn(true);
        }
        shared = new MainWindow();
    }
    return *shared;
}

// The pointer 16 pixels above the lower edge of the visible part: every
// step marks the row there and scrolls half the zone's depth. Timed until
// the first frame synchronised after the step is drawn: the frame of the
// step before may still be swapped while this one runs, and it does not
// show this step.
void BM_DragStepOverTheTaskArea(benchmark::State &state)
{
    MainWindow &w = mainWindow();
    PointerEventSender drag;
    const qreal x = w.scrollView->width() / 3;
    const qreal end = w.flickable->property("contentHeight").toReal() - w.flickable->height();
    w.flickable->setProperty("contentY", 0);
    if (!drag.dragEnter(w.dropArea, x, w.scrollView->height() / 2, {{QStringLiteral("text/plain"), "bench"}})) {
        state.SkipWithError("the drop area took no drag");
        return;
    }
    int scrolled = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        if (w.flickable->property("contentY").toReal() + 32 > end) {
            w.flickable->setProperty("contentY", 0);
            w.nextFrame();
        }
        const qreal top = w.flickable->property("contentY").toReal();
        const qreal y = top + w.scrollView->height() - 16;
        clock.start();
        const qint64 drawn = drag.dragMove(w.dropArea, x, y) ? w.nextFrameDrawnAt(clock) : -1;
        if (drawn < 0) {
            state.SkipWithError("the step was not taken or not drawn");
            break;
        }
        state.SetIterationTime(double(drawn) / 1000);
        scrolled += w.flickable->property("contentY").toReal() > top ? 1 : 0;
    }
    drag.dragLeave(w.dropArea);
    state.counters["scrolledSteps"] = scrolled;
    state.counters["rows"] = w.scene()->nodes().size();
    // What the drops left to push: all of it without an account.
    state.counters["pushQueue"] = w.controller.cloudController()->syncBacklogCount();
}

// The slices of a list of thousands, and a drop's first frame under a
// loaded machine, may take longer than the harness's ten seconds.
const int kGenerousWaitMs = 60000;

// The rebuilt list: its model holds the dropped tasks and the scene's plan
// has a row for each (only the rows near the view are made).
bool rebuiltWithSelection(MainWindow &w)
{
    return w.listRows() == kShownTasks + kSelected && w.scene()->rows().count() >= kShownTasks + kSelected;
}

// Drops the selection on the shown project; the time on clock when the
// list rebuilt with it shows its first view, -1 when it does not.
qint64 dropSelection(MainWindow &w, const QVariantMap &selection, QPointF at, const QElapsedTimer &clock)
{
    PointerEventSender drag;
    if (!drag.dragAndDrop(w.dropArea, at, selection)
        || !waitFor([&w] { return rebuiltWithSelection(w); }, kGenerousWaitMs))
        return -1;
    return w.nextFrameDrawnAt(clock);
}

void putSelectionBack(MainWindow &w)
{
    BenchDatabase::exec(QSqlDatabase::database(QStringLiteral("MASTER")),
                        QStringLiteral("update aiitems set aiprojects_uid=? where uid like 'BENCH DROP SELECTED %'"),
                        {kSource});
    w.controller.projectSelectionChanged(QStringLiteral("P"), kSource);
    waitFor([&w] { return w.scene()->nodeForUID(selectedUID(0)) != nullptr; }, kGenerousWaitMs);
    w.showProject(kShown, kShownTasks);
    // The rows these rebuilds retired are freed and the list drawn here, not
    // in the next timed drop.
    waitFor([&w] { return w.scene()->rowsLeftToFree() == 0; }, kGenerousWaitMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.nextFrame();
}

// Each drop moves the 500 tasks in; they go back to their project, and
// the list is shown again, outside the timing. The time is the drop's until
// the frame that shows the rebuilt list is drawn (noticedMs: until the
// benchmark's own loop saw it, after the main thread's first slices). The
// first drop after the window opened also grows the QML engine's heap for
// the 500 extra rows: it is timed on its own (firstDropMs).
void BM_DropSelectionOnProject(benchmark::State &state)
{
    MainWindow &w = mainWindow();
    QVariantMap selection{{QStringLiteral("kd-uidcount"), QString::number(kSelected)}};
    for (int i = 0; i < kSelected; ++i)
        selection.insert(QStringLiteral("kd-uid-%1").arg(i), selectedUID(i));
    const QPointF at(w.scrollView->width() / 3, w.scrollView->height() / 2);
    w.flickable->setProperty("contentY", 0);
    QElapsedTimer clock;
    clock.start();
    const qint64 firstDrop = dropSelection(w, selection, at, clock);
    putSelectionBack(w);
    int dropped = 0;
    QVector<double> drops;
    QVector<double> noticed;
    int registrations = 0;
    for (auto _ : state) {
        const int registeredBefore = w.controller.reminders()->registrations();
        clock.start();
        const qint64 drawn = firstDrop < 0 ? -1 : dropSelection(w, selection, at, clock);
        registrations = w.controller.reminders()->registrations() - registeredBefore;
        if (drawn < 0) {
            state.SkipWithError("the selection did not arrive in the list");
            break;
        }
        noticed << double(clock.elapsed());
        drops << double(drawn);
        state.SetIterationTime(double(drawn) / 1000);
        dropped += shownRows() == kShownTasks + kSelected ? 1 : 0;
        putSelectionBack(w);
    }
    state.counters["firstDropMs"] = double(firstDrop);
    state.counters["dropsComplete"] = dropped;
    state.counters["medianMs"] = medianOf(drops);
    state.counters["noticedMs"] = medianOf(noticed);
    state.counters["rows"] = w.scene()->nodes().size();
    // Reminder registrations of the last drop, from the drop until drawn.
    state.counters["registrations"] = registrations;
    // What the drops left to push: all of it without an account.
    state.counters["pushQueue"] = w.controller.cloudController()->syncBacklogCount();
}

BENCHMARK(BM_MarkerPerPointerMove)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_DropSubtreeOnRowOfAnotherProject)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ListModelReloadAfterDrop)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DragStepOverTheTaskArea)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);
BENCHMARK(BM_DropSelectionOnProject)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
}

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv);
}
