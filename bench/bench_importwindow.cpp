// The heavy user's CSV file (bench/heavycsv.h: 103,800 tasks, about 50 MB,
// made in the run's own folder) imported into a new database. Run one
// benchmark a process (--benchmark_filter), so each starts on an empty
// database, and compare the two in A/B pairs on a noisy machine:
// - Alone: the import manager's import, the work without a window.
// - InWindow: the real main window on the X server (the xcb platform under
//   Xvfb, so its frames are drawn as a user's are), its import command with
//   the file chosen in its dialog, until the frame that shows the imported
//   list is drawn, then a second of what follows (the library's reload).
// - ReportInWindow: the report of an imported list (imported untimed: the
//   same tasks, each at the top with a note of 1,000 characters) with a
//   template of every placeholder, until it is handed to the viewer.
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
#include "bench/reporttemplate.h"
#include "bench/turnwatch.h"
#include "integration/kdimportmanager.h"
#include "integration/longwork.h"
#include "platform/scripteddialogservice.h"
#include "tests/support/urlrecorder.h"
#include "views/dock/aiactiondockwidget.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>

namespace {

bool fillNothing(QSqlDatabase)
{
    return true;
}

QString madeFile(const QString &name, int noteCharacters, bool subtasks)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QLatin1Char('/') + name;
    if (!QFile::exists(path) && !HeavyCsv::write(path, HeavyCsv::kHeavyRows, noteCharacters, subtasks))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString heavyFile()
{
    return madeFile(QStringLiteral("heavy-tasks.csv"), HeavyCsv::kHeavyNoteCharacters, true);
}

// Its report is some 200 MB.
QString longNotesFile()
{
    return madeFile(QStringLiteral("long-notes.csv"), HeavyCsv::kLongNoteCharacters, false);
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

// As a user finds it, its start's work after the first frame done, with
// its dialogs answered by a script; null, the run stopped, when it does not
// settle.
RealMainWindow *settledWindow(benchmark::State &state, ScriptedDialogService *&dialogs)
{
    static RealMainWindow *shown = new RealMainWindow();
    if (!waitFor([] { return !shown->controller.firstFrameWorkPending(); }, 60000) || !shown->nextFrame()) {
        state.SkipWithError("the window did not settle");
        return nullptr;
    }
    dialogs = new ScriptedDialogService();
    DialogService::setInstance(dialogs);
    return shown;
}

// Through the window's command, the file chosen in its dialog, until the
// list it shows changed; commandMs on the clock when the command returned.
bool importThroughTheWindow(RealMainWindow &w, ScriptedDialogService &dialogs, const QString &path,
                            const QElapsedTimer &clock = QElapsedTimer(), qint64 *commandMs = nullptr)
{
    dialogs.fileAnswers.enqueue(path);
    const QString before = w.scene()->currentListUID();
    w.controller.importTaskListCSV();
    if (commandMs)
        *commandMs = clock.elapsed();
    return waitFor([&] { return w.scene()->currentListUID() != before && w.listedRows() > 0; }, 60000);
}

void BM_HeavyCsvImportInWindow(benchmark::State &state)
{
    const QString path = heavyFile();
    ScriptedDialogService *dialogs = nullptr;
    RealMainWindow *shown = settledWindow(state, dialogs);
    if (!shown)
        return;
    RealMainWindow &w = *shown;
    LongWork &work = *w.controller.longWork();
    std::atomic<int> frames{0};
    std::atomic<bool> working{false};
    QObject::connect(&work, &LongWork::runningChanged, w.window, [&] { working = work.isRunning(); });
    const QMetaObject::Connection counting =
        QObject::connect(w.window, &QQuickWindow::frameSwapped, w.window, [&] { frames += working ? 1 : 0; },
                         Qt::DirectConnection);
    for (int earlier = 0; earlier < state.range(0); ++earlier) {
        if (!importThroughTheWindow(w, *dialogs, path) || !w.nextFrame()) {
            state.SkipWithError("the imported list was not shown");
            return;
        }
        handleEventsFor(2000);
    }
    for (auto _ : state) {
        TurnWatch turns;
        WorkLog log(work, turns.clock);
        frames = 0;
        turns.start();
        qint64 command = 0;
        const bool listed = importThroughTheWindow(w, *dialogs, path, turns.clock, &command);
        const qint64 listedAt = w.nextFrameDrawnAt(turns.clock);
        if (!listed || listedAt < 0) {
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

// The report of the imported list (imported untimed) with a template of
// every placeholder, from the command until the file is handed to the
// viewer.
void BM_HeavyReportInWindow(benchmark::State &state)
{
    ScriptedDialogService *dialogs = nullptr;
    RealMainWindow *shown = settledWindow(state, dialogs);
    if (!shown)
        return;
    RealMainWindow &w = *shown;
    if (!importThroughTheWindow(w, *dialogs, longNotesFile()) || !w.nextFrame()) {
        state.SkipWithError("the imported list was not shown");
        return;
    }
    handleEventsFor(2000);
    QTemporaryDir folder;
    UrlRecorder viewer(QStringLiteral("file"));
    LongWork &work = *w.controller.longWork();
    for (auto _ : state) {
        TurnWatch turns;
        WorkLog log(work, turns.clock);
        turns.start();
        w.controller.listController()->exportWithTemplateRequested(BenchReport::kEveryPlaceholder, folder.path());
        turns.stop(state, turns.clock.elapsed());
        state.SetIterationTime(double(turns.clock.elapsed()) / 1000);
        log.print();
        printLongWaits(turns, log);
    }
    DialogService::setInstance(nullptr);
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(folder.path()).entryInfoList(QDir::Files))
        bytes += file.size();
    state.counters["reportMB"] = double(bytes) / (1024 * 1024);
    if (viewer.opened.size() != int(state.iterations()))
        state.SkipWithError("the report was not handed to the viewer");
}

// The argument: imports of the same file before the one timed, so the
// window shows the list of the last while the next runs.
BENCHMARK(BM_HeavyCsvImportAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HeavyCsvImportInWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HeavyReportInWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(
        argc, argv, [] { BenchDatabase::master(QStringLiteral("importwindow.tdb"), fillNothing); }, "xcb");
}

