// A burst of 1,000 browse replies on the stand-in DNS-SD library, all but
// the last with the more-coming flag and half of them repeats of records
// already listed, each read as the socket notifier reports it, from the
// first read until the browser's one signal: under 16 ms, so a busy network
// never stalls a frame. signals and records say what the burst gave.
#include "bench/benchrun.h"
#include "sync/aibonjourbrowser.h"
#include "tests/sync/fakednssdcontrol.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {
const int kReplies = 1000;

void BM_BrowseBurst(benchmark::State &state)
{
    if (!FakeDnsSdControl::install()) {
        state.SkipWithError("the stand-in DNS-SD library did not load");
        return;
    }
    int signalsSeen = 0;
    int records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AIBonjourBrowser browser;
        browser.browseForServiceType(QStringLiteral("_vantorelle1._tcp"));
        for (int i = 0; i < kReplies; ++i) {
            const DNSServiceFlags flags = DnsSdLibrary::Add | (i + 1 < kReplies ? DnsSdLibrary::MoreComing : 0);
            FakeDnsSdControl::reply(flags, 0, "Tollibar:Win device " + QByteArray::number(i % (kReplies / 2)));
        }
        QEventLoop loop;
        signalsSeen = 0;
        QObject::connect(&browser, &AIBonjourBrowser::currentBonjourRecordsChanged, &loop, [&](const auto &list) {
            ++signalsSeen;
            records = list.size();
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        loop.exec();
    }
    state.counters["signals"] = signalsSeen;
    state.counters["records"] = records;
}
BENCHMARK(BM_BrowseBurst)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

int main(int argc, char **argv)
{
    BenchRun::isolate();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
