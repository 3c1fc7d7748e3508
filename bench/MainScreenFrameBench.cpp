// One frame of the game scene, headless (no drawing): the main view of a late-game save, and the
// same with the job layer open. What it measures is the frame's walk over the scene's objects.

#include <benchmark/benchmark.h>

#include "LateGameSave.h"
#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "platform/testing/TempFolder.h"

namespace {

void RunFrames(benchmark::State& state, bool jobLayer) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    bench::WriteLateGameSave(folder.Path());
    ProjectUtils::Testing::HeadlessGame game(folder.Path());
    game.Game->Start();
    if (!game.TickUntilScene("Core", 1000)) {
        state.SkipWithError("the game scene did not open");
        return;
    }
    game.Tick(60);
    ProjectUtils::Testing::PlayerDriver player(game);
    if (jobLayer && !player.OpenLayer("Job")) {
        state.SkipWithError("the job layer did not open");
        return;
    }
    for (auto _ : state) {
        game.Tick();
    }
}

void BM_MainScreenFrame(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_JobLayerFrame(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_JobLayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
