// Edits made in the real main window, on the X server and the heavy
// user's database, while another writer holds the database:
// - a device's push of 100,000 new tasks written beside by the push worker;
// - another program holding the file's write lock for 3 s;
// - and, for comparison, nothing else writing: the same edits stored at
//   once, with the frames of the 3 s after them.
// Meanwhile a task is renamed and a task is added and named, as the list
// and inspector commands do. Reported: the longest gap between two drawn
// frames from the edits until they were stored (the window asks for a
// frame every 16 ms; the edits' own frames are those of any edit), the
// frames drawn, and how long after the other writer let go the edits were
// stored.

#include "bench/realmainwindow.h"
#include "data/db/kddbhelper.h"
#include "data/db/writequeue.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/taskadds.h"
#include "sync/syncpushworker.h"
#include "tests/support/framegaprecorder.h"
#include "tests/support/writelockprobe.h"
#include "views/dock/aiactiondockwidget.h"

#include <QProcess>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

const int kPushedTasks = 100000;
const int kHoldMilliseconds = 3000;

QString pushOf(int run)
{
    QString document = QStringLiteral("<!DOCTYPE SYNC>\n<SYNC Sender=\"ME\" Version=\"1.1\"><INSERT_UPDATE><aiitems>\n");
    document.reserve(kPushedTasks * 90);
    for (int i = 0; i < kPushedTasks; ++i) {
        document += QStringLiteral("<RECORD uid=\"wait-%1-%2\" name=\"Pushed task %2\" aiprojects_uid=\"GLOBAL "
                                   "INBOX\"/>\n")
                        .arg(run)
                        .arg(i);
    }
    return document + QStringLiteral("</aiitems></INSERT_UPDATE></SYNC>\n");
}

struct Window : RealMainWindow
{
    // One round of the edits first: the inspector and the editors are made
    // and drawn once before a frame is timed.
    Window()
    {
        showProject(QStringLiteral("GLOBAL INBOX"), 1);
        edit(-1);
        waitFor([] { return false; }, 1000);
    }

    // A rename of the list's first task and a new task named as typed.
    bool edit(int run)
    {
        ActionModel *model = qobject_cast<ActionModel *>(scene()->model());
        if (!model || model->rowCount() == 0)
            return false;
        const QModelIndex first = model->index(0, ActionModel::NameColumn);
        const bool renamed = model->setData(first, QStringLiteral("Renamed while busy %1").arg(run));
        const QString uid = TaskAdds(model).addBeside(TaskAdds::Beside()).uid();
        const QModelIndex added = model->indexForUID(uid);
        return renamed && added.isValid()
            && model->setData(added.sibling(added.row(), ActionModel::NameColumn),
                              QStringLiteral("Added while busy %1").arg(run));
    }
};

Window &window()
{
    return heavyUserWindow<Window>();
}

// Once the other writer let go: the frames drawn while it held on, and the
// time until the edits that waited were stored (not what the window does
// after).
bool recordAfterRelease(benchmark::State &state, FrameGapRecorder &recorder, FrameGapSamples &samples)
{
    QElapsedTimer after;
    after.start();
    qint64 storedAt = WriteQueue::isEmpty() ? 0 : -1;
    const QMetaObject::Connection watch
        = QObject::connect(WriteQueue::instance(), &WriteQueue::waitingChanged, [&storedAt, &after] {
              if (WriteQueue::isEmpty())
                  storedAt = after.elapsed();
          });
    const bool stored = waitFor([&storedAt] { return storedAt >= 0; }, 30000);
    QObject::disconnect(watch);
    recorder.stop();
    if (!stored) {
        state.SkipWithError("the edits were not stored");
        return false;
    }
    samples.add(recorder.longestGap(), recorder.frames(), double(storedAt));
    return true;
}

void report(benchmark::State &state, const FrameGapSamples &samples)
{
    samples.report(state, "framesWhileHeld", "storedAfterReleaseMs");
}

void BM_EditsDuringADevicesPush(benchmark::State &state)
{
    Window &w = window();
    FrameGapSamples samples;
    int run = 0;
    for (auto _ : state) {
        const QString document = pushOf(run);
        FrameGapRecorder recorder(w.window);
        bool done = false;
        SyncPushWorker worker;
        QObject::connect(&worker, &SyncPushWorker::done, [&done] { done = true; });
        worker.start(KDDBHelper::masterDatabase(), QStringLiteral("bench"), document.toUtf8(), QDateTime());
        const QString file = KDDBHelper::masterDatabase().databaseName();
        if (!waitFor([&file] { return writeLockHeld(file); }, 30000) || !w.edit(run) || WriteQueue::isEmpty()) {
            state.SkipWithError("the edits did not wait for the push");
            break;
        }
        recorder.start();
        waitFor([&done] { return done; }, 120000);
        if (!recordAfterRelease(state, recorder, samples))
            break;
        ++run;
    }
    report(state, samples);
}
BENCHMARK(BM_EditsDuringADevicesPush)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EditsWhileAnotherProgramHoldsTheFile(benchmark::State &state)
{
    Window &w = window();
    FrameGapSamples samples;
    int run = 0;
    for (auto _ : state) {
        QProcess other;
        other.start(QStringLiteral(TOLLIBAR_HOLDWRITELOCK), {KDDBHelper::masterDatabase().databaseName()});
        if (!other.waitForReadyRead(10000) || other.readLine() != "held\n") {
            state.SkipWithError("the other program did not hold the file");
            break;
        }
        QElapsedTimer held;
        held.start();
        if (!w.edit(run) || WriteQueue::isEmpty()) {
            state.SkipWithError("the edits did not wait");
            break;
        }
        FrameGapRecorder recorder(w.window);
        recorder.start();
        waitFor([&held] { return held.elapsed() >= kHoldMilliseconds; }, kHoldMilliseconds + 1000);
        other.write("go\n");
        other.closeWriteChannel();
        other.waitForFinished(10000);
        if (!recordAfterRelease(state, recorder, samples))
            break;
        ++run;
    }
    report(state, samples);
}
BENCHMARK(BM_EditsWhileAnotherProgramHoldsTheFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EditsWithNothingElseWriting(benchmark::State &state)
{
    Window &w = window();
    FrameGapSamples samples;
    int run = 0;
    for (auto _ : state) {
        if (!w.edit(run) || !WriteQueue::isEmpty()) {
            state.SkipWithError("the edits waited");
            break;
        }
        FrameGapRecorder recorder(w.window);
        recorder.start();
        waitFor([] { return false; }, kHoldMilliseconds);
        if (!recordAfterRelease(state, recorder, samples))
            break;
        ++run;
    }
    report(state, samples);
}
BENCHMARK(BM_EditsWithNothingElseWriting)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, nullptr, "xcb");
}
