// The local-network exchange in the real main window, on the X server and
// the heavy user's database, with our device in a process of its own:
// - the device fetches the full change document, as a new partner does;
// - the device pushes that document back in one block, its values as it
//   holds them (every row of it written again).
// Reported: the longest gap between two drawn frames while it runs (the
// window asks for a frame every 16 ms), the frames drawn, how long it took
// and the document's size; and, to weigh them, the longest gap of the same
// window doing nothing for as long as a fetch takes.

#include "bench/realmainwindow.h"
#include "bench/syncbench.h"
#include "data/db/kddbhelper.h"
#include "tests/support/framegaprecorder.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int kExchangeLimitMs = 600000;

struct Window : RealMainWindow
{
    Window()
    {
        showProject(QStringLiteral("GLOBAL INBOX"), 1);
        waitFor([] { return false; }, 1000);
    }
};

Window &window()
{
    return heavyUserWindow<Window>();
}

// One exchange of the device, the frames recorded from its start to its end.
bool recordExchange(benchmark::State &state, SyncServer &server, const QString &partner, const QByteArray &secret,
                    const QString &block, FrameGapSamples &samples)
{
    FrameGapRecorder recorder(window().window);
    QProcess device;
    QElapsedTimer clock;
    clock.start();
    recorder.start();
    SyncBench::startDevice(device, server, partner, secret, block);
    const bool done = SyncBench::deviceDone(device, kExchangeLimitMs);
    recorder.stop();
    if (!done) {
        state.SkipWithError("the exchange did not end well");
        return false;
    }
    samples.add(recorder.longestGap(), recorder.frames(), clock.elapsed() / 1000.0);
    return true;
}

void report(benchmark::State &state, const FrameGapSamples &samples)
{
    samples.report(state, "frames", "seconds");
}

const int kIdleMs = 2000;

void BM_IdleWindowLongestFrameGap(benchmark::State &state)
{
    FrameGapSamples samples;
    for (auto _ : state) {
        FrameGapRecorder recorder(window().window);
        recorder.start();
        waitFor([] { return false; }, kIdleMs);
        recorder.stop();
        samples.add(recorder.longestGap(), recorder.frames(), kIdleMs / 1000.0);
    }
    report(state, samples);
}
BENCHMARK(BM_IdleWindowLongestFrameGap)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FullDocumentFetchedLongestFrameGap(benchmark::State &state)
{
    window();
    SyncServer server;
    const QString partner = QStringLiteral("new device");
    const QByteArray secret = SyncBench::listenWithPartner(server, KDDBHelper::masterDatabase(), partner);
    FrameGapSamples samples;
    for (auto _ : state) {
        if (!recordExchange(state, server, partner, secret, QString(), samples))
            break;
    }
    report(state, samples);
    state.counters["documentMB"]
        = SyncServer::documentToSend(KDDBHelper::masterDatabase(), partner).size() / (1024.0 * 1024.0);
    server.stop();
}
BENCHMARK(BM_FullDocumentFetchedLongestFrameGap)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholeDocumentPushedBackLongestFrameGap(benchmark::State &state)
{
    window();
    QTemporaryDir folder;
    const QString block = folder.filePath(QStringLiteral("block.xml"));
    int records = 0;
    if (!SyncBench::writeBlock(KDDBHelper::masterDatabase(), block, &records))
        state.SkipWithError("no block");
    SyncServer server;
    const QString partner = QStringLiteral("pushing device");
    const QByteArray secret = SyncBench::listenWithPartner(server, KDDBHelper::masterDatabase(), partner);
    FrameGapSamples samples;
    for (auto _ : state) {
        if (!recordExchange(state, server, partner, secret, block, samples))
            break;
    }
    report(state, samples);
    state.counters["records"] = records;
    state.counters["blockMB"] = QFileInfo(block).size() / (1024.0 * 1024.0);
    server.stop();
}
BENCHMARK(BM_WholeDocumentPushedBackLongestFrameGap)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, nullptr, "xcb");
}
