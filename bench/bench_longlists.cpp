// The heavy user's long lists in the real main window with the real
// controllers, on the heavy user's own database (bench/heavydb.h, seed 7:
// 48,976 tasks, 1,503 projects), opened as the program opens: on the Inbox
// of about 1,100 open tasks. Every step goes through what a user does and
// what the window shows (the list's uid as the library chooses it, keys,
// the flickable's scroll position, the title); rows are found through the
// controller's model only. Run under Xvfb with the xcb platform, so that
// frames are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env -u QT_QPA_PLATFORM -u QT_QUICK_BACKEND
//     -u QT_LOGGING_RULES build/bench/bench_longlists --benchmark_filter=BM_EverythingForThirtySeconds
// Each benchmark is meant for a process of its own (the filter naming it):
// the first measures the program as it stands after its start, and the
// others leave long lists behind.
//
// BM_EverythingForThirtySeconds: the settled Inbox, then Everything opened
// and the program left alone for 30 s, as a user who clicked it and reads:
// the resident memory before the click and 30 s after it (goal: at most
// 1.5 times), and the CPU time of the whole process over those 30 s, every
// thread (goal: at most 3 s). Measured inside the process, since the
// moment of the click and the memory just before it are known only there;
// a whole-process figure would mix in the start.
//
// BM_EverythingAsDiagramForThirtySeconds: Everything open as a list and
// settled, then shown as a mind map (Arg 0) or a work breakdown (Arg 1) and
// left alone for 30 s: the same figures as above, from the switch.
//
// BM_EverythingPageStep: Everything open, one page down (the flickable's
// position moved by the view's height), until the frame showing it is
// swapped; with Arg 1 each step starts from a list that had 400 ms to
// settle, as a user's next key press finds it, with Arg 0 the steps follow
// one another frame by frame. The time is until
// that frame (the drawn-frame time); the CPU time is the main thread's own
// over the step (goal: under 16 ms). syncMs is the position change's own
// handling.
//
// Under callgrind (--instr-atstart=no --collect-atstart=no)
// BM_EverythingPageStep counts the steps it times only, and writes one
// profile for each argument set.
//
// BM_LongLaneBoardForTenSeconds: a project of one lane of 3,000 open cards
// (every third with a title of two lines, every tenth with a thumbnail)
// added to the heavy user's database; shown as a list and settled, then
// turned into its board and left alone for 10 s: the resident memory before
// the switch and 10 s after it, the CPU time of the whole process over
// those 10 s, and the cards made.
//
// BM_LongLaneScrollStep: that board open and settled, its lane scrolled
// inside by one view of the lane (its flickable's position moved by its
// height), until the frame showing it is swapped: the main thread's own CPU
// time over the step (goal: under 16 ms) and the drawn-frame time.
//
// BM_SearchCharacterOnInbox: "7" typed into the empty search field over the
// settled Inbox, until the frame with the result's first view is swapped;
// afterDelayMs leaves out the search's 50 ms delay. The search reaches
// across every list: with the top bar's row limit on, as a new user has it
// (Arg 1; 15 rows), and with No Limit (Arg 0; some 24,000 rows).
// longestCollectionMs is the longest script-heap collection from the key
// until that frame, longestCollectionAfterMs the longest in the second after
// it (where the next key would fall); each a repetition's maximum, and the
// "max" row the longest of all repetitions (goal: none over 50 ms).
//
// The script heap's collections are timed by the engine itself (its own
// mark and sweep times, read from its statistics lines); with those lines
// on, a collection also counts what it frees by type.

#include "bench/benchdatabase.h"
#include "bench/eventwait.h"
#include "bench/heavydb.h"
#include "bench/processstatus.h"
#include "bench/realmainwindow.h"
#include "data/tasks/speciallists.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QQuickItem>
#include <QTest>

#include <functional>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

bool fillHeavyUser(QSqlDatabase db)
{
    return HeavyUserDatabase::generate(db, HeavyUserDatabase::kHeavyUserSeed);
}

// The script heap's collections as the engine times them. On before the
// engine is made: the engine reads once whether to time them.
class Collections
{
public:
    static void watch()
    {
        clock().start();
        s_previousFilter = QLoggingCategory::installFilter(&Collections::filter);
        s_previousHandler = qInstallMessageHandler(&Collections::handle);
    }

    // Milliseconds on the clock the collections are noted by.
    static qint64 now() { return clock().elapsed(); }

    // The longest collection that ended in [from, to]; 0 when none did.
    static double longestMs(qint64 from, qint64 to)
    {
        QMutexLocker lock(&mutex());
        double longest = 0;
        for (const Collection &c : qAsConst(list())) {
            if (c.endedAt >= from && c.endedAt <= to)
                longest = std::max(longest, c.ms);
        }
        return longest;
    }

    // All collections that ended in [from, to], in milliseconds.
    static double totalMs(qint64 from, qint64 to)
    {
        QMutexLocker lock(&mutex());
        double total = 0;
        for (const Collection &c : qAsConst(list())) {
            if (c.endedAt >= from && c.endedAt <= to)
                total += c.ms;
        }
        return total;
    }

private:
    struct Collection
    {
        qint64 endedAt;
        double ms;
    };

    static QElapsedTimer &clock()
    {
        static QElapsedTimer timer;
        return timer;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QVector<Collection> &list()
    {
        static QVector<Collection> collections;
        return collections;
    }

    static bool isHeapCategory(const char *name) { return name && qstrncmp(name, "qt.qml.gc.", 10) == 0; }

    static void filter(QLoggingCategory *category)
    {
        if (s_previousFilter)
            s_previousFilter(category);
        if (isHeapCategory(category->categoryName()))
            category->setEnabled(QtDebugMsg, true);
    }

    // "Marked object in N us." comes before "Sweeped object in N us."; the
    // other statistics lines are dropped.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (!isHeapCategory(context.category)) {
            s_previousHandler(type, context, message);
            return;
        }
        static thread_local qint64 markedUs = 0;
        if (message.startsWith(QLatin1String("Marked object in "))) {
            markedUs = microseconds(message, 17);
        } else if (message.startsWith(QLatin1String("Sweeped object in "))) {
            const double ms = (markedUs + microseconds(message, 18)) / 1000.0;
            markedUs = 0;
            QMutexLocker lock(&mutex());
            list().append({now(), ms});
        }
    }

    static qint64 microseconds(const QString &message, int from)
    {
        return message.midRef(from).split(QLatin1Char(' ')).value(0).toLongLong();
    }

    static QLoggingCategory::CategoryFilter s_previousFilter;
    static QtMessageHandler s_previousHandler;
};

QLoggingCategory::CategoryFilter Collections::s_previousFilter = nullptr;
QtMessageHandler Collections::s_previousHandler = nullptr;

// Set by each benchmark that leaves the first list.
bool listLeft = false;

struct Window : RealMainWindow
{
    QQuickItem *topBar = item("mapExtTopBar");
    QQuickItem *title = item("mapExtTopBarProjectTitle");
    QQuickItem *ribbon = item("mapExtRibbonBar");
    QQuickItem *field = item("searchFieldInputDesktop");
    QQuickItem *flickable = item("flickableItem");

    Window()
    {
        // Keys go to the focused item of the active window.
        window->requestActivate();
        waitFor([this] { return window->isActive(); });
    }

    bool shows(const QString &shownTitle) const { return title->property("text").toString() == shownTitle; }

    // The list chosen as the library chooses it, until its title shows
    // and a frame is drawn.
    bool open(const QString &uid, const QString &shownTitle)
    {
        if (!shows(shownTitle))
            controller.goToUID(uid);
        return waitFor([this, &shownTitle] { return shows(shownTitle); }, 30000) && nextFrame();
    }

    const ActionModel *model() const { return scene()->model(); }
};

Window &window()
{
    static Window *shared = new Window();
    return *shared;
}

const QString kEverything = QStringLiteral("Everything");

// The program left alone until seconds after clock started: the resident
// memory then against before, the process's CPU time since cpuBefore.
void leftAloneUntil(benchmark::State &state, int seconds, const QElapsedTimer &clock, qint64 before,
                    double cpuBefore)
{
    handleEventsFor(int(std::max<qint64>(0, seconds * 1000 - clock.elapsed())));
    const qint64 after = statusKiB("VmRSS:");
    state.counters["cpuSeconds"] = processCpuSeconds() - cpuBefore;
    state.counters["rssBeforeMB"] = before / 1024.0;
    state.counters["rssAfterMB"] = after / 1024.0;
    state.counters["rssRatio"] = before > 0 ? double(after) / before : 0;
    state.counters["peakMB"] = statusKiB("VmHWM:") / 1024.0;
}

// The program left alone for 30 s after click, which shows the list whose
// title is shownTitle: memory and CPU against before the click.
void measureThirtySecondsAfter(benchmark::State &state, Window &w, const std::function<void()> &click,
                               const QString &shownTitle)
{
    const int seconds = 30;
    for (auto _ : state) {
        listLeft = true;
        const qint64 before = statusKiB("VmRSS:");
        const double cpuBefore = processCpuSeconds();
        const qint64 from = Collections::now();
        QElapsedTimer clock;
        clock.start();
        click();
        if (!waitFor([&w, &shownTitle] { return w.shows(shownTitle); }, seconds * 1000)) {
            state.SkipWithError("the list did not show");
            break;
        }
        state.counters["titleMs"] = clock.elapsed();
        leftAloneUntil(state, seconds, clock, before, cpuBefore);
        state.counters["collectionSeconds"] = Collections::totalMs(from, Collections::now()) / 1000;
        state.counters["longestCollectionMs"] = Collections::longestMs(from, Collections::now());
    }
    state.counters["rows"] = w.listRows();
}

void BM_EverythingForThirtySeconds(benchmark::State &state)
{
    Window &w = window();
    if (listLeft) {
        state.SkipWithError("another list was shown before: run this benchmark alone");
        return;
    }
    if (!w.open(SpecialLists::GlobalInbox, QStringLiteral("Inbox")) || !settled()) {
        state.SkipWithError("the Inbox did not settle");
        return;
    }
    measureThirtySecondsAfter(
        state, w, [&w] { w.controller.goToUID(SpecialLists::InternalReviewEverything); }, kEverything);
}

// Everything open as a list and settled, then shown as a mind map (Arg 0)
// or a work breakdown (Arg 1) and left alone for 30 s.
void BM_EverythingAsDiagramForThirtySeconds(benchmark::State &state)
{
    Window &w = window();
    if (listLeft) {
        state.SkipWithError("another list was shown before: run this benchmark alone");
        return;
    }
    listLeft = true;
    if (!w.open(SpecialLists::InternalReviewEverything, kEverything) || !settled()) {
        state.SkipWithError("the Everything list did not settle");
        return;
    }
    const bool mindMap = state.range(0) == 0;
    measureThirtySecondsAfter(
        state, w,
        [&w, mindMap] {
            if (mindMap)
                w.scene()->viewAsMindMap();
            else
                w.scene()->viewAsWBS();
        },
        kEverything);
}

// Where the flickable's next page down begins; -1 past the last page.
qreal pageBelow(const QQuickItem *flickable)
{
    const qreal page = flickable->height();
    const qreal y = flickable->property("contentY").toReal() + page;
    return y > flickable->property("contentHeight").toReal() - page ? -1 : y;
}

void BM_EverythingPageStep(benchmark::State &state)
{
    Window &w = window();
    const bool settled = state.range(0) != 0;
    listLeft = true;
    // Once it shows, as a user who starts paging when the list is there.
    if (!w.open(SpecialLists::InternalReviewEverything, kEverything)) {
        state.SkipWithError("the Everything list did not show");
        return;
    }
    handleEventsFor(1000);
    QQuickItem *flickable = w.flickable;
    flickable->setProperty("contentY", 0);
    w.nextFrame();
    double syncMs = 0;
    double drawnMs = 0;
    double longestCollection = 0;
    int steps = 0;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (auto _ : state) {
        qreal y = pageBelow(flickable);
        if (y < 0 || settled) {
            state.PauseTiming();
            if (y < 0) {
                flickable->setProperty("contentY", 0);
                w.nextFrame();
                y = flickable->height();
            }
            if (settled)
                handleEventsFor(400);
            state.ResumeTiming();
        }
        const qint64 from = Collections::now();
        QElapsedTimer clock;
        clock.start();
        CALLGRIND_TOGGLE_COLLECT;
        flickable->setProperty("contentY", y);
        syncMs += clock.nsecsElapsed() / 1e6;
        // The step is synchronous: every frame synchronised after it shows it.
        const qint64 drawnAt = w.nextFrameDrawnAt(clock);
        CALLGRIND_TOGGLE_COLLECT;
        if (drawnAt < 0) {
            state.SkipWithError("the page was not drawn");
            break;
        }
        drawnMs += drawnAt;
        longestCollection = std::max(longestCollection, Collections::longestMs(from, Collections::now()));
        ++steps;
    }
    CALLGRIND_DUMP_STATS_AT(QByteArray("pagestep-" + QByteArray::number(int(state.range(0)))).constData());
    state.counters["syncMs"] = steps ? syncMs / steps : 0;
    state.counters["frameMs"] = steps ? drawnMs / steps : 0;
    state.counters["longestCollectionMs"] = longestCollection;
    state.counters["steps"] = steps;
    state.counters["contentHeight"] = flickable->property("contentHeight").toReal();
    state.counters["rows"] = w.listRows();
}

// The search emptied over the settled Inbox, the field focused and a frame
// drawn.
bool readyToSearchInbox(Window &w)
{
    QMetaObject::invokeMethod(w.ribbon, "clearSearch");
    if (!waitFor([&w] { return w.model() && w.model()->searchString().isEmpty(); }, 30000)
        || !w.open(SpecialLists::GlobalInbox, QStringLiteral("Inbox")) || !settled())
        return false;
    QMetaObject::invokeMethod(w.ribbon, "activateSearch");
    return waitFor([&w] { return w.field->hasActiveFocus(); }, 5000) && w.nextFrame();
}

void BM_SearchCharacterOnInbox(benchmark::State &state)
{
    Window &w = window();
    listLeft = true;
    w.topBar->setProperty("filterLimitActive", state.range(0) != 0);
    double drawnMs = 0;
    int characters = 0;
    double inCharacter = 0;
    double afterCharacter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!readyToSearchInbox(w)) {
            state.SkipWithError("the Inbox did not settle with the search field focused");
            break;
        }
        const ActionModel *before = w.model();
        state.ResumeTiming();
        const qint64 from = Collections::now();
        QElapsedTimer clock;
        clock.start();
        // The result's model is handed to the scene controller with its
        // first view made: a frame synchronised after that shows it. Read
        // on the render thread while the main thread waits for the frame.
        RealMainWindow::FrameWatch watch(w.window, clock, [&w, before] { return w.model() != before; });
        QTest::keyClick(w.window, Qt::Key_7);
        if (!waitFor([&w, before] { return w.model() != before; }, 60000)) {
            state.SkipWithError("the search did not show its result");
            break;
        }
        const qint64 drawnAt = watch.drawnAt();
        if (drawnAt < 0) {
            state.SkipWithError("the result was not drawn");
            break;
        }
        state.PauseTiming();
        const qint64 drawn = from + drawnAt;
        inCharacter = std::max(inCharacter, Collections::longestMs(from, drawn));
        handleEventsFor(1000);
        afterCharacter = std::max(afterCharacter, Collections::longestMs(drawn + 1, Collections::now()));
        drawnMs += drawnAt;
        ++characters;
        state.ResumeTiming();
    }
    state.counters["afterDelayMs"] = characters ? drawnMs / characters - 50 : 0;
    state.counters["longestCollectionMs"] = inCharacter;
    state.counters["longestCollectionAfterMs"] = afterCharacter;
    state.counters["rows"] = w.listRows();
    QMetaObject::invokeMethod(w.ribbon, "clearSearch");
    w.topBar->setProperty("filterLimitActive", true);
}

const QString kLongLaneProject = QStringLiteral("BENCH LONG LANE");
const QString kLongLane = QStringLiteral("BENCH LONG LANE K");
const int kLongLaneCards = 3000;

// The project, its lane and its cards in their stored order, once per
// process: the database is the process's own.
bool addLongLaneBoard()
{
    static bool added = false;
    if (added)
        return true;
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("MASTER"));
    QImage picture(256, 192, QImage::Format_RGB32);
    picture.fill(QColor(0x5a, 0x8f, 0xc8));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray stored = png.toBase64();
    if (!db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kLongLaneProject, QStringLiteral("Long Lane")})
        && BenchDatabase::exec(db, QStringLiteral("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, "
                                                  "deleted_flag) values (?, 'Lane', 'P', ?, 0)"),
                               {kLongLane, kLongLaneProject})
        && BenchDatabase::exec(db, QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, "
                                                  "aikanbanstreams_uid, aikanbanstreams_super_uid, ASSOC_TARGET, "
                                                  "sorting) values (?, 'L', ?, '', ?, 0)"),
                               {kLongLane + QStringLiteral(" L"), kLongLane, kLongLaneProject});
    for (int card = 0; ok && card < kLongLaneCards; ++card) {
        const QString task = QStringLiteral("BENCH LONG CARD %1").arg(card);
        const QString title = card % 3 == 0 ? QStringLiteral("Card %1 with a title long enough for a second line "
                                                             "on its card")
                                                  .arg(card)
                                            : QStringLiteral("Card %1").arg(card);
        ok = BenchDatabase::addTask(db, task, kLongLaneProject, QString())
            && BenchDatabase::exec(db, QStringLiteral("update aiitems set name=?, kanban_uid=? where uid=?"),
                                   {title, kLongLane, task})
            && BenchDatabase::exec(db, QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, "
                                                      "aikanbanstreams_uid, aikanbanstreams_super_uid, ASSOC_TARGET, "
                                                      "sorting) values (?, 'K', ?, '', ?, ?)"),
                                   {task + QStringLiteral(" K"), kLongLane, task, card});
        if (ok && card % 10 == 0)
            ok = BenchDatabase::exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, "
                                                        "attachment) values (?, ?, 'Thumbnail', 'Thumbnail', ?)"),
                                     {task + QStringLiteral(" T"), task, stored});
    }
    added = ok ? db.commit() : (db.rollback(), false);
    return added;
}

QQuickItem *longLane(const Window &w)
{
    for (QQuickItem *lane : w.scene()->swimLanes()) {
        if (lane && lane->property("uid").toString() == kLongLane)
            return lane;
    }
    return nullptr;
}

// The project shown as a list and settled; false when it did not show.
bool showLongLaneList(Window &w)
{
    if (!addLongLaneBoard())
        return false;
    w.controller.projectSelectionChanged(QStringLiteral("P"), kLongLaneProject);
    return waitFor([&w] { return w.shows(QStringLiteral("Long Lane")); }, 30000) && settled();
}

void BM_LongLaneBoardForTenSeconds(benchmark::State &state)
{
    Window &w = window();
    listLeft = true;
    if (!w.open(SpecialLists::GlobalInbox, QStringLiteral("Inbox")) || !settled() || !showLongLaneList(w)) {
        state.SkipWithError("the project's list did not settle");
        return;
    }
    const int seconds = 10;
    for (auto _ : state) {
        const qint64 before = statusKiB("VmRSS:");
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        w.scene()->viewAsKanban();
        if (!waitFor([&w] { return longLane(w); }, seconds * 1000)) {
            state.SkipWithError("the board did not show");
            break;
        }
        state.counters["boardMs"] = clock.elapsed();
        leftAloneUntil(state, seconds, clock, before, cpuBefore);
    }
    state.counters["cardsMade"] = w.scene()->rowsMadeSoFar();
}

void BM_LongLaneScrollStep(benchmark::State &state)
{
    Window &w = window();
    listLeft = true;
    if (!showLongLaneList(w)) {
        state.SkipWithError("the project's list did not settle");
        return;
    }
    w.scene()->viewAsKanban();
    QQuickItem *lane = nullptr;
    if (!waitFor([&w, &lane] { return (lane = longLane(w)) != nullptr; }, 30000) || !settled()) {
        state.SkipWithError("the board did not settle");
        return;
    }
    auto *flickable = lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContentFlickable_"));
    if (!flickable) {
        state.SkipWithError("the lane has no flickable");
        return;
    }
    double cpuMs = 0;
    double drawnMs = 0;
    int steps = 0;
    for (auto _ : state) {
        qreal y = pageBelow(flickable);
        if (y < 0) {
            state.PauseTiming();
            flickable->setProperty("contentY", 0);
            w.nextFrame();
            handleEventsFor(400);
            y = flickable->height();
            state.ResumeTiming();
        }
        const double cpuBefore = threadCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        flickable->setProperty("contentY", y);
        const qint64 drawnAt = w.nextFrameDrawnAt(clock);
        if (drawnAt < 0) {
            state.SkipWithError("the step was not drawn");
            break;
        }
        cpuMs += (threadCpuSeconds() - cpuBefore) * 1000;
        drawnMs += drawnAt;
        ++steps;
    }
    state.counters["cpuMs"] = steps ? cpuMs / steps : 0;
    state.counters["frameMs"] = steps ? drawnMs / steps : 0;
    state.counters["steps"] = steps;
    state.counters["contentHeight"] = flickable->property("contentHeight").toReal();
    state.counters["cardsMade"] = w.scene()->rowsMadeSoFar();
}

double largest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

BENCHMARK(BM_EverythingForThirtySeconds)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_EverythingAsDiagramForThirtySeconds)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_EverythingPageStep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_LongLaneBoardForTenSeconds)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_LongLaneScrollStep)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_SearchCharacterOnInbox)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->ComputeStatistics("max", largest);
}

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(
        argc, argv,
        [] {
            Collections::watch();
            BenchDatabase::master(QStringLiteral("longlists.tdb"), fillHeavyUser);
            window();
        },
        "xcb");
}
