#pragma once

// What the cloud benchmarks share: one cloud stand-in process for the run,
// and their main().

#include "bench/benchrun.h"
#include "platform/localzonecache.h"
#include "tests/support/cloudstandin.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace CloudBench {

inline CloudStandIn &standIn()
{
    static CloudStandIn standIn;
    return standIn;
}

// 3 when the stand-in did not start.
inline int run(int argc, char **argv)
{
    BenchRun::isolate();
    QCoreApplication app(argc, argv);
    LocalZoneCache::install(&app);
    if (!standIn().isRunning())
        return 3;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}
