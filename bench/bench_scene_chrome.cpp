// The view chrome in a heavy user's database (bench/heavydb.h, 1,500
// projects, 300 contexts) on the stub documents of the scene tests: the
// deferred part of an unlock, which recounts the Inbox and reloads the
// focus, project and context trees with the new level (budget: under
// 300 ms). Levels alternate so that every round reloads for real.

#include "bench/heavylists.h"
#include "data/library/projectlistmodel.h"
#include "tests/views/scenestage.h"

#include <benchmark/benchmark.h>

namespace {

void BM_UnlockReloadsTheLibraryTrees(benchmark::State &state)
{
    // The library trees are made on MASTER when the scene is set up.
    HeavyLists::heavyUserDatabase(QStringLiteral("scene_chrome.sqlite"));
    SceneStage stage;
    if (!stage.load().isEmpty()) {
        state.SkipWithError("stub documents not loaded");
        return;
    }
    AIActionMapWidget &controller = *stage.controller;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller.setLibraryAuthenticationLevel(round++ % 2 == 0 ? 5 : 0);
        state.ResumeTiming();
        controller._setLibraryAuthenticationLevel();
    }
    state.counters["projects"] = controller.projectModel()->rowCount();
    state.counters["contexts"] = controller.contextModel()->rowCount();
}

BENCHMARK(BM_UnlockReloadsTheLibraryTrees)->Unit(benchmark::kMillisecond)->Iterations(10);
}

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv);
}
