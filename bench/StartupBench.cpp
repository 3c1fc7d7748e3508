// Start-up of the whole game, headless: from building the application to the first frame of the
// game scene, on a save of a character late in a long life.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LateGameSave.h"
#include "core/items/Inventory.h"
#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"

namespace {

void BM_StartupToGameScene(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    bench::WriteLateGameSave(folder.Path());
    for (auto _ : state) {
        ProjectUtils::Testing::HeadlessGame game(folder.Path());
        game.Game->Start();
        if (!game.TickUntilScene("Core", 1000)) {
            state.SkipWithError("the game scene did not open");
            break;
        }
        game.Tick();
        // The save really is the late-game one the game put back.
        if (!game.Game->GetContexts().Root().Resolve<GameCore::Inventory>()->HasItem("Job7.9")) {
            state.SkipWithError("the late-game items were not restored");
            break;
        }
    }
}
BENCHMARK(BM_StartupToGameScene)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
