// The heavy user's CSV file (bench/heavycsv.h: 103,800 tasks, about 50 MB,
// made in the run's own folder) imported into a new database. Run one
// benchmark a process (--benchmark_filter), so each starts on an empty
// database, and compare the two in A/B pairs on a noisy machine:
// - Alone: the import manager's import, the work without a window.
// - InWindow: the real main window on the X server (the xcb platform under
//   Xvfb, so its frames are drawn as a user's are), its import command with
//   the file chosen in its dialog, until the frame that shows the imported
//   list is drawn, then a second of what follows (the library's reload).
// Goals: the import in the window at most 1.3 times the import alone, no
// wait of the event loop over 300 ms. wholeMs: until the work ended (alone)
// or the imported list was drawn (in the window); commandMs: until the
// window's command returned; longestWaitMs: the longest time between two
// turns of the event loop, where a click or a key would have waited;
// progressFrames: the frames drawn while the work ran. Each wait of
// 200 ms or more is printed with the work that ran then.

#include "bench/eventwait.h"
#include "bench/heavycsv.h"
#include "bench/realmainwindow.h"
#include "bench/turnwatch.h"
#include "integration/kdimportmanager.h"
#include "integration/longwork.h"
#include "platform/scripteddialogservice.h"

#include <QFile>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>

namespace {

bool fillNothing(QSqlDatabase)
{
    return true;
}

QString heavyFile()
{
    static const QString path = [] {
        const QString made = QStandardPaths::writableLocation(QStandardPaths::TempLocation)
            + QStringLiteral("/heavy-tasks.csv");
        if (!HeavyCsv::write(made, HeavyCsv::kHeavyRows, HeavyCsv::kHeavyNoteCharacters))
            qFatal("cannot write %s", qPrintable(made));
        return made;
    }();
    return path;
}

// What long work ran when: each title with its start and end on the clock.
class WorkLog
{
public:
    WorkLog(LongWork &work, const QElapsedTimer &clock)
    {
        QObject::connect(&work, &LongWork::runningChanged, &m_context, [this, &work, &clock] {
            if (work.isRunning())
                m_spans << Span{work.title(), clock.elapsed(), -1};
            else if (!m_spans.isEmpty())
                m_spans.last().end = clock.elapsed();
        });
    }

    // The work that ran at that time, or what came after which.
    QString at(qint64 time) const
    {
        QString before = QStringLiteral("before any work");
        for (const Span &span : m_spans) {
            if (time < span.start)
                return QStringLiteral("between work, before \"%1\"").arg(span.title);
            if (span.end < 0 || time <= span.end)
                return QStringLiteral("\"%1\"").arg(span.title);
            before = QStringLiteral("after \"%1\"").arg(span.title);
        }
        return before;
    }

    void print() const
    {
        for (const Span &span : m_spans)
            std::fprintf(stderr, "  %8lld - %8lld ms  %s\n", span.start, span.end, qPrintable(span.title));
    }

private:
    struct Span
    {
        QString title;
        qint64 start;
        qint64 end;
    };
    QObject m_context;
    QVector<Span> m_spans;
};

void printLongWaits(const TurnWatch &turns, const WorkLog &log)
{
    for (const TurnWatch::Wait &wait : turns.longWaits)
        std::fprintf(stderr, "  wait of %lld ms ending at %lld ms, %s\n", wait.length, wait.endedAt,
                     qPrintable(log.at(wait.endedAt - wait.length)));
}

void BM_HeavyCsvImportAlone(benchmark::State &state)
{
    const QString path = heavyFile();
    KDImportManager manager;
    LongWork work;
    manager.setLongWork(&work);
    for (int earlier = 0; earlier < state.range(0); ++earlier) {
        if (manager.processCSVFile(path).isEmpty()) {
            state.SkipWithError("the file was not imported");
            return;
        }
    }
    for (auto _ : state) {
        TurnWatch turns;
        WorkLog log(work, turns.clock);
        turns.start();
        if (manager.processCSVFile(path).isEmpty()) {
            state.SkipWithError("the file was not imported");
            break;
        }
        turns.stop(state, turns.clock.elapsed());
        state.SetIterationTime(double(turns.clock.elapsed()) / 1000);
        log.print();
        printLongWaits(turns, log);
    }
    state.counters["rows"] = HeavyCsv::kHeavyRows;
}

void BM_HeavyCsvImportInWindow(benchmark::State &state)
{
    const QString path = heavyFile();
    static RealMainWindow *shown = new RealMainWindow();
    RealMainWindow &w = *shown;
    // As a user finds the window: its start's work after the first frame done.
    if (!waitFor([&w] { return !w.controller.firstFrameWorkPending(); }, 60000) || !w.nextFrame()) {
        state.SkipWithError("the window did not settle");
        return;
    }
    auto *dialogs = new ScriptedDialogService();
    DialogService::setInstance(dialogs);
    LongWork &work = *w.controller.longWork();
    std::atomic<int> frames{0};
    std::atomic<bool> working{false};
    QObject::connect(&work, &LongWork::runningChanged, w.window, [&] { working = work.isRunning(); });
    const QMetaObject::Connection counting =
        QObject::connect(w.window, &QQuickWindow::frameSwapped, w.window, [&] { frames += working ? 1 : 0; },
                         Qt::DirectConnection);
    const auto listChanged = [&w](const QString &before) {
        return waitFor([&] { return w.scene()->currentListUID() != before && w.listedRows() > 0; }, 60000);
    };
    for (int earlier = 0; earlier < state.range(0); ++earlier) {
        dialogs->fileAnswers.enqueue(path);
        const QString before = w.scene()->currentListUID();
        w.controller.importTaskListCSV();
        if (!listChanged(before) || !w.nextFrame()) {
            state.SkipWithError("the imported list was not shown");
            return;
        }
        handleEventsFor(2000);
    }
    for (auto _ : state) {
        dialogs->fileAnswers.enqueue(path);
        const QString before = w.scene()->currentListUID();
        TurnWatch turns;
        WorkLog log(work, turns.clock);
        frames = 0;
        turns.start();
        w.controller.importTaskListCSV();
        const qint64 command = turns.clock.elapsed();
        const qint64 drawn = w.nextFrameDrawnAt(turns.clock);
        const bool listed = listChanged(before);
        const qint64 listedAt = w.nextFrameDrawnAt(turns.clock);
        if (!listed || drawn < 0 || listedAt < 0) {
            state.SkipWithError("the imported list was not shown");
            break;
        }
        // What the import leaves to the frames after it.
        handleEventsFor(1000);
        turns.stop(state, turns.clock.elapsed());
        state.counters["wholeMs"] = double(listedAt);
        state.counters["commandMs"] = double(command);
        state.counters["progressFrames"] = frames.load();
        state.SetIterationTime(double(listedAt) / 1000);
        log.print();
        printLongWaits(turns, log);
    }
    QObject::disconnect(counting);
    DialogService::setInstance(nullptr);
    state.counters["rows"] = HeavyCsv::kHeavyRows;
}

// The argument: imports of the same file before the one timed, so the
// window shows the list of the last while the next runs.
BENCHMARK(BM_HeavyCsvImportAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HeavyCsvImportInWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(
        argc, argv, [] { BenchDatabase::master(QStringLiteral("importwindow.tdb"), fillNothing); }, "xcb");
}
