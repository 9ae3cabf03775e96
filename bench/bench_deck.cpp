// The library deck in the real main window with the real controllers on the
// heavy-user database (bench/heavydb.h: 1,500 projects, 300 contexts). Run
// under Xvfb with QT_QPA_PLATFORM=xcb, so that the X server takes the
// frames; offscreen, the software renderer draws them.
//
// The Focus tab to the Projects tab, and the Projects tab to the Contexts
// tab (which first reloads the project tree it leaves), each until the
// first frame with the new list is drawn: under 100 ms. One key typed into
// the search field of the Projects tab until the list is rebuilt and
// drawn: under 100 ms. One wheel step over the Projects list until a frame
// shows the list moved: under 16 ms. In the manual project order, one step
// of a row drag that moves the row to its neighbour's place until drawn:
// under 16 ms; the drop, which stores the place of every row in one write
// and reloads the tree, until drawn: under 500 ms. Return on the rename of
// a project row until a frame shows the stored name: under 100 ms. The
// scroll bar's handle let go after a drag until the list is drawn there,
// and the Quick Access menu's opening until drawn: under 100 ms; one drag
// step of the handle: under 16 ms. Beside the deck, the older rows' test
// host: the project tree of the 1,500 projects as its flat rows in a
// Repeater, made and first drawn: under 500 ms; a drop from another
// program carrying 2,000 tasks onto its Inbox row until the call reaches
// a stand-in controller (the real one would go on to move the tasks):
// under 16 ms.

#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "tests/app/olderrowshost.h"
#include "tests/support/pointereventsender.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSqlQuery>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

struct Deck : RealMainWindow
{
    QQuickItem *deck = nullptr;
    QQuickItem *list = nullptr;

    Deck()
    {
        window->requestActivate();
        if (!waitFor([this] { return window->isActive(); }))
            qFatal("the main window did not become active");
        scene()->setProjectDockVisible(true);
        deck = item("menu_content_");
        if (!deck || !waitFor([this] { return deck->isVisible() && deck->width() > 0; }))
            qFatal("the library deck did not show");
        list = deck->property("menuGridView").value<QQuickItem *>();
    }

    void showTab(const char *word)
    {
        QMetaObject::invokeMethod(deck, "changeTabBarSelection", Q_ARG(QVariant, QString::fromLatin1(word)));
    }

    int selectedTab() const { return deck->property("selectedTab").toInt(); }

    QQuickItem *searchHeader() const { return list->property("headerItem").value<QQuickItem *>(); }

    void send(QEvent *event) { QGuiApplication::sendEvent(window, event); }
};

Deck &deck()
{
    static Deck *shared = new Deck();
    return *shared;
}

// From one tab to the other until drawn; the way back is not timed.
void switchTabs(benchmark::State &state, const char *from, const char *to, int toTab)
{
    Deck &d = deck();
    for (auto _ : state) {
        state.PauseTiming();
        d.showTab(from);
        if (!d.nextFrame()) {
            state.SkipWithError("the first tab was not drawn");
            break;
        }
        state.ResumeTiming();
        d.showTab(to);
        if (d.selectedTab() != toTab || !d.nextFrame()) {
            state.SkipWithError("the tab did not switch or was not drawn");
            break;
        }
    }
    state.counters["rows"] = d.list->property("count").toInt();
}

void BM_FocusToProjects(benchmark::State &state)
{
    switchTabs(state, "FOCUS", "PROJECT", 1);
}

void BM_ProjectsToContexts(benchmark::State &state)
{
    switchTabs(state, "PROJECT", "CONTEXT", 2);
}

// One key into an empty, focused search field, matching about half of the
// projects; emptied again untimed.
void BM_SearchKeystroke(benchmark::State &state)
{
    Deck &d = deck();
    d.showTab("PROJECT");
    const int all = d.list->property("count").toInt();
    int found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(d.searchHeader(), "clearSearch");
        QMetaObject::invokeMethod(d.searchHeader(), "activateSearch");
        if (!d.nextFrame()) {
            state.SkipWithError("the cleared search was not drawn");
            break;
        }
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        d.send(&press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        d.send(&release);
        found = d.list->property("count").toInt();
        if (found == 0 || found >= all || !d.nextFrame()) {
            state.SkipWithError("the search did not narrow the list or was not drawn");
            break;
        }
    }
    QMetaObject::invokeMethod(d.searchHeader(), "clearSearch");
    state.counters["rows"] = all;
    state.counters["found"] = found;
}

// The middle of the scroll bar's handle of the Projects list, at the top.
QPoint handleAtTheTop(Deck &d, QQuickItem *bar)
{
    QMetaObject::invokeMethod(d.list, "positionViewAtBeginning");
    d.nextFrame();
    auto *handle = bar->property("contentItem").value<QQuickItem *>();
    return handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
}

QQuickItem *scrollBar(Deck &d)
{
    d.showTab("PROJECT");
    return d.deck->findChild<QQuickItem *>(QStringLiteral("deckVerticalScrollbar_"));
}

// The scroll bar's handle dragged half-way down the Projects list
// (untimed), then let go until a frame shows the list there: under 100 ms.
void BM_ScrollBarRelease(benchmark::State &state)
{
    Deck &d = deck();
    QQuickItem *bar = scrollBar(d);
    const int half = int(d.list->height() / 2);
    for (auto _ : state) {
        state.PauseTiming();
        const QPoint at = handleAtTheTop(d, bar);
        QTest::mousePress(d.window, Qt::LeftButton, Qt::NoModifier, at);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(d.window, at + QPoint(0, half * step / 4));
        const qreal before = d.list->property("contentY").toReal();
        d.nextFrame();
        state.ResumeTiming();
        QTest::mouseRelease(d.window, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, half));
        if (d.list->property("contentY").toReal() <= before || !d.nextFrame()) {
            state.SkipWithError("the list did not follow the released bar or was not drawn");
            break;
        }
    }
    state.counters["rows"] = d.list->property("count").toInt();
    state.counters["scrolled"] = d.list->property("contentY").toReal();
}

// One 4-pixel step of the pressed handle until a frame shows it moved,
// the list staying where it is: under 16 ms.
void BM_ScrollBarDragStep(benchmark::State &state)
{
    Deck &d = deck();
    QQuickItem *bar = scrollBar(d);
    QPoint at = handleAtTheTop(d, bar);
    QTest::mousePress(d.window, Qt::LeftButton, Qt::NoModifier, at);
    for (auto _ : state) {
        if (bar->property("position").toReal() + bar->property("size").toReal() > 0.99) {
            state.PauseTiming();
            QTest::mouseRelease(d.window, Qt::LeftButton, Qt::NoModifier, at);
            at = handleAtTheTop(d, bar);
            QTest::mousePress(d.window, Qt::LeftButton, Qt::NoModifier, at);
            state.ResumeTiming();
        }
        const qreal before = bar->property("position").toReal();
        at += QPoint(0, 4);
        QTest::mouseMove(d.window, at);
        if (bar->property("position").toReal() <= before || !d.nextFrame()) {
            state.SkipWithError("the handle did not follow the pointer or was not drawn");
            break;
        }
    }
    QTest::mouseRelease(d.window, Qt::LeftButton, Qt::NoModifier, at);
    state.counters["rows"] = d.list->property("count").toInt();
}

// The menu button of the Focus list's Quick Access header clicked until a
// frame shows its menu; closed untimed: under 100 ms.
void BM_QuickAccessMenu(benchmark::State &state)
{
    Deck &d = deck();
    d.showTab("FOCUS");
    auto *model = d.list->property("model").value<QAbstractItemModel *>();
    const int uid = model->roleNames().key("uid");
    int row = 0;
    while (row < model->rowCount()
           && model->index(row, 0).data(uid).toString() != QLatin1String("INTERNAL QUICK ACCESS"))
        ++row;
    QMetaObject::invokeMethod(d.list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* ListView.Center */));
    d.nextFrame();
    QQuickItem *header = nullptr;
    QMetaObject::invokeMethod(d.list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, header), Q_ARG(int, row));
    auto *button = header ? header->findChild<QQuickItem *>(QStringLiteral("menu_item_headermenu_")) : nullptr;
    QQuickItem *picker = d.deck->findChild<QQuickItem *>(QStringLiteral("headerActionPicker"));
    if (!button || !picker) {
        state.SkipWithError("no Quick Access header in view");
        return;
    }
    const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    for (auto _ : state) {
        QTest::mouseClick(d.window, Qt::LeftButton, Qt::NoModifier, at);
        if (!picker->isVisible() || !d.nextFrame()) {
            state.SkipWithError("the menu did not open or was not drawn");
            break;
        }
        state.PauseTiming();
        QMetaObject::invokeMethod(d.deck, "hideAllPicker");
        d.nextFrame();
        state.ResumeTiming();
    }
    state.counters["entries"] = picker->property("model").toList().size();
}

BENCHMARK(BM_ScrollBarRelease)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ScrollBarDragStep)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_QuickAccessMenu)->Unit(benchmark::kMillisecond)->Iterations(20);

// One step over the list's rows until a frame shows the list moved: a
// mouse wheel's notch (0), whose glide moves the list at the next
// animation tick and runs on between the notches, as when a user turns the
// wheel; or the list moved by three rows at once (1), the work of a step
// without the wait for that tick.
void BM_WheelStep(benchmark::State &state)
{
    Deck &d = deck();
    d.showTab("PROJECT");
    const bool direct = state.range(0) == 1;
    const int rows = 3 * d.deck->property("itemHeight").toInt();
    const QPointF at = d.list->mapToScene(QPointF(d.list->width() / 2, d.list->height() / 2));
    // The notches come after the test mouse events of the benchmarks run
    // before, whose times the list keeps: a wheel event older than them
    // would not move it.
    const ulong since = ulong(QTest::lastMouseTimestamp);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        if (d.list->property("atYEnd").toBool()) {
            state.PauseTiming();
            QMetaObject::invokeMethod(d.list, "positionViewAtBeginning");
            d.nextFrame();
            state.ResumeTiming();
        }
        const qreal before = d.list->property("contentY").toReal();
        if (direct) {
            d.list->setProperty("contentY", before + rows);
        } else {
            QWheelEvent wheel(at, d.window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // The glide's speed follows the notches' times.
            wheel.setTimestamp(since + ulong(clock.elapsed()));
            d.send(&wheel);
        }
        bool moved = false;
        for (int frame = 0; !moved && frame < 10 && d.nextFrame(); ++frame)
            moved = d.list->property("contentY").toReal() > before;
        if (!moved) {
            state.SkipWithError("the list did not scroll or was not drawn");
            break;
        }
    }
    state.counters["rows"] = d.list->property("count").toInt();
    state.counters["scrolled"] = d.list->property("contentY").toReal();
}

// A row drag in the manual order of the Projects tab, by real mouse
// events: the dragged row, and the pointer where it stands.
struct RowDrag
{
    Deck &d;
    QQuickItem *row = nullptr;
    QPoint pointer;

    explicit RowDrag(Deck &deck)
        : d(deck)
    {
    }

    QQuickItem *shownRow(int index) const
    {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(d.list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
        return item;
    }

    int place() const { return row->property("visualIndex").toInt(); }

    // Where the drop areas take the dragged row: 36 pixels in, half-way down.
    qreal hotSpotY() const
    {
        auto *icon = row->findChild<QQuickItem *>(QStringLiteral("icon"));
        return icon->mapToScene(QPointF(36, icon->height() / 2)).y();
    }

    void moveBy(int dy)
    {
        pointer += QPoint(0, dy);
        QTest::mouseMove(d.window, pointer);
    }

    // Pressed on the row at the index and moved until its drag runs; then
    // the hot spot taken 10 pixels into the next row, whose place the row
    // takes. False if the drag did not start or move the row.
    bool start(int index)
    {
        row = shownRow(index);
        QQuickItem *next = shownRow(index + 1);
        if (!row || !next)
            return false;
        pointer = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        QTest::mousePress(d.window, Qt::LeftButton, Qt::NoModifier, pointer);
        auto *drag = row->property("drag").value<QObject *>();
        for (int i = 0; i < 20 && !drag->property("active").toBool(); ++i)
            moveBy(3);
        const qreal target = next->mapToScene(QPointF(0, 10)).y();
        moveBy(int(target - hotSpotY()));
        d.nextFrame();
        return drag->property("active").toBool() && place() == index + 1;
    }

    void release() { QTest::mouseRelease(d.window, Qt::LeftButton, Qt::NoModifier, pointer); }
};

void showManualProjectOrder(Deck &d)
{
    d.controller.setProjectsSortOrder(0);
    d.showTab("PROJECT");
    d.nextFrame();
}

int storedProjectPositions()
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.exec(QStringLiteral("select count(*) from aiitemsorting where aiprojects_uid like 'PSORT %'"));
    return query.next() ? query.value(0).toInt() : -1;
}

// One row height up or down, alternately, each taking the dragged row to
// its neighbour's place, until drawn.
void BM_RowDragStep(benchmark::State &state)
{
    Deck &d = deck();
    showManualProjectOrder(d);
    RowDrag drag(d);
    if (!drag.start(5)) {
        state.SkipWithError("the row drag did not start");
        return;
    }
    const int step = d.deck->property("itemHeight").toInt();
    int direction = -1;
    for (auto _ : state) {
        const int before = drag.place();
        drag.moveBy(direction * step);
        if (!d.nextFrame() || drag.place() != before + direction) {
            state.SkipWithError("the row did not move to its neighbour's place");
            break;
        }
        direction = -direction;
    }
    QMetaObject::invokeMethod(d.deck, "cancelSourceDrag");
    drag.release();
    d.nextFrame();
    state.counters["rows"] = d.list->property("count").toInt();
}

// The release of a row that took its neighbour's place, until the reloaded
// tree is drawn: every row's place stored in one write, the row given the
// parent of the row after it.
void BM_RowDrop(benchmark::State &state)
{
    Deck &d = deck();
    showManualProjectOrder(d);
    int stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RowDrag drag(d);
        if (!drag.start(5)) {
            state.SkipWithError("the row drag did not start");
            break;
        }
        state.ResumeTiming();
        drag.release();
        if (!d.nextFrame()) {
            state.SkipWithError("the drop was not drawn");
            break;
        }
        state.PauseTiming();
        stored = storedProjectPositions();
        if (stored < d.list->property("count").toInt()) {
            state.SkipWithError("the drop did not store the order");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = d.list->property("count").toInt();
    state.counters["stored"] = stored;
}

// The row view of the project among the rows the list has made; null
// when there is none.
QQuickItem *rowViewOf(Deck &d, const QString &uid)
{
    const int count = d.list->property("count").toInt();
    for (int index = 0; index < count && index < 60; ++index) {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(d.list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        if (row && row->property("myUID").toString() == uid)
            return row->property("cell").value<QObject *>()->property("item").value<QQuickItem *>();
    }
    return nullptr;
}

QQuickItem *partOf(QQuickItem *view, const char *name)
{
    return view ? view->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

// Return in the open rename of a project row whose list the task area
// shows, until a frame shows the row with the stored name: the controller
// writes the name, the tree row changes and the task list reloads. The
// names alternate, so each Return stores a new one.
void BM_RenameReturn(benchmark::State &state)
{
    Deck &d = deck();
    d.controller.setProjectsSortOrder(1);
    d.showTab("PROJECT");
    d.nextFrame();
    QQuickItem *first = RowDrag(d).shownRow(5);
    if (!first) {
        state.SkipWithError("no row to rename");
        return;
    }
    // Its list open in the task area, as the click before a rename opens it.
    const QString uid = first->property("myUID").toString();
    d.controller.projectSelectionChanged(QStringLiteral("P"), uid);
    if (!waitFor([&d, &uid] { return d.deck->property("selectedUID").toString() == uid; })) {
        state.SkipWithError("the project did not open");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(d.deck, "startEdit");
        QQuickItem *input = partOf(rowViewOf(d, uid), "menu_item_title_edit_");
        if (!input || !input->hasActiveFocus()) {
            state.SkipWithError("the rename did not open");
            break;
        }
        const QString name = QStringLiteral("Renamed %1").arg(++round % 2);
        input->setProperty("text", name);
        d.nextFrame();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        d.send(&press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        d.send(&release);
        bool shown = false;
        for (int frame = 0; !shown && frame < 20 && d.nextFrame(); ++frame) {
            QQuickItem *title = partOf(rowViewOf(d, uid), "menu_item_title_");
            shown = title && title->isVisible() && title->property("text").toString() == name;
        }
        if (!shown) {
            state.SkipWithError("the row did not show the stored name");
            break;
        }
    }
    state.counters["rows"] = d.list->property("count").toInt();
}

BENCHMARK(BM_FocusToProjects)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ProjectsToContexts)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WheelStep)->Arg(0)->Arg(1)->ArgName("direct")->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_RowDragStep)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_RowDrop)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RenameReturn)->Unit(benchmark::kMillisecond)->Iterations(20);

// ------------------------------------------------ the older rows' host

// The older rows' test host at the deck's right, made in that context (the
// engine's root context when none).
QQuickItem *olderRowsHost(Deck &d, QQmlContext *context = nullptr)
{
    return placeOlderRowsHost(d.engine, d.window, QUrl::fromLocalFile(QStringLiteral(TOLLIBAR_OLDER_ROWS_HOST)),
                              d.deck->mapToScene(QPointF(d.deck->width(), 0)), context);
}

// The project tree of the library (1,500 projects, those inside a closed
// one not shown) as flat older rows in the host's Repeater, from the
// model handed over until the first frame with them drawn: under 500 ms.
void BM_OlderRowsRepeated(benchmark::State &state)
{
    Deck &d = deck();
    std::unique_ptr<QQuickItem> host(olderRowsHost(d));
    auto *repeater = host ? host->property("repeater").value<QQuickItem *>() : nullptr;
    ProjectListModel *projects = d.scene()->projectModel();
    // Every row of the tree as shown: the projects not inside a closed one.
    const int shown = projects ? projects->rowCount() : 0;
    if (!repeater || shown < 1000) {
        state.SkipWithError("the host was not made");
        return;
    }
    const QVariant none = QVariant::fromValue<QObject *>(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        host->setProperty("repeatedRows", none);
        // The rows of the last round gone before the next is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d.engine.collectGarbage();
        d.nextFrame();
        state.ResumeTiming();
        host->setProperty("repeatedRows", QVariant::fromValue<QObject *>(projects));
        if (repeater->property("count").toInt() != shown || !d.nextFrame()) {
            state.SkipWithError("the rows were not made or not drawn");
            break;
        }
    }
    state.counters["rows"] = repeater->property("count").toInt();
}

// The scene controller as the older rows see it, noting when a
// multi-selection drop reaches it.
class SelectionDropClock : public QObject
{
    Q_OBJECT
public:
    QElapsedTimer sent;
    qint64 reachedAfter = -1;
    int uids = 0;

    Q_INVOKABLE bool featureCheckDebugMode() const { return false; }
    Q_INVOKABLE void dropMultiSelectionUIDsOnMap(int, int, const QString &, const QStringList &list, const QString &,
                                                 int)
    {
        reachedAfter = sent.nsecsElapsed();
        uids = list.size();
    }
};

// A drop from another program carrying 2,000 tasks of the library onto
// the older Inbox row, from the drop event until the controller call:
// under 16 ms.
void BM_OlderInboxSelectionDrop(benchmark::State &state)
{
    Deck &d = deck();
    SelectionDropClock clock;
    QQmlContext context(d.engine.rootContext());
    context.setContextProperty(QStringLiteral("QtHandler"), &clock);
    std::unique_ptr<QQuickItem> host(olderRowsHost(d, &context));
    const QModelIndex inbox = d.scene()->focusModel()->indexForUID(QStringLiteral("GLOBAL INBOX"));
    QQuickItem *row = host && inbox.isValid() ? olderRow(host.get(), "focusList", inbox.row()) : nullptr;
    QVariantMap selection;
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.exec(QStringLiteral("select uid from aiitems order by uid limit 2000"));
    while (query.next())
        selection.insert(QStringLiteral("kd-uid-%1").arg(selection.size()), query.value(0));
    selection.insert(QStringLiteral("kd-uidcount"), QString::number(selection.size()));
    if (!row || selection.size() != 2001 || !d.nextFrame()) {
        state.SkipWithError("the host or the tasks were not there");
        return;
    }
    const QPointF at(row->width() / 2, row->height() / 2);
    PointerEventSender drag;
    // Now and then a collection of the window's whole script heap falls
    // into a drop and takes ten times as long: the median is the usual drop.
    std::vector<double> steps;
    for (auto _ : state) {
        clock.reachedAfter = -1;
        if (!drag.dragEnter(row, at.x(), at.y(), selection) || !drag.dragMove(row, at.x(), at.y())) {
            state.SkipWithError("the row did not take the drag");
            break;
        }
        clock.sent.start();
        const bool accepted = drag.drop(row, at.x(), at.y());
        if (!accepted || clock.reachedAfter < 0 || clock.uids != 2000) {
            state.SkipWithError("the drop did not reach the controller with every task");
            break;
        }
        state.SetIterationTime(clock.reachedAfter / 1e9);
        steps.push_back(clock.reachedAfter / 1e6);
    }
    state.counters["tasks"] = clock.uids;
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    state.counters["median_ms"] = steps.empty() ? 0 : steps[steps.size() / 2];
}

BENCHMARK(BM_OlderRowsRepeated)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OlderInboxSelectionDrop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, [] {
        // Scale 1, whatever the screen's resolution: the most rows in view.
        PreferencesHandler::storeSetting(QStringLiteral("appUIScaleFactorSource"), 1);
        PreferencesHandler::storeSetting(QStringLiteral("appUIScaleFactor"), 0);
        HeavyLists::heavyUserDatabase(QStringLiteral("deck.tdb"));
        deck();
    });
}

#include "bench_deck.moc"
