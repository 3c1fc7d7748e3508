// Start-up of the whole game, headless: from building the application to the first frame of the
// game scene, on a save of a character late in a long life.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/items/Inventory.h"
#include "core/life/testing/CoreLife.h"
#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/testing/TempFolder.h"

namespace {

const std::filesystem::path DataFolder = std::filesystem::path(LIFESIM_DATA_DIR);

// Held near the end of a career: the last job, the top of each category, the last course.
const std::vector<std::string> LateGameItems{"Job7.9",     "Food11",   "Accommodation10",
                                             "Marital7",   "Clothes9", "Transport7",
                                             "Transport8", "Lovers5",  "Education14"};

// A save as the game leaves it sixty years into a life.
void WriteLateGameSave(const std::filesystem::path& folder) {
    auto clock = std::make_shared<platform::testing::FakeLocalClock>();
    clock->SetLocal({2024, 5, 17, 9, 0, 0});
    GameCore::Testing::CoreLife life(clock, DataFolder);
    life.StartNewLife("Bench", "Woman");
    for (const auto& name : LateGameItems) {
        if (auto item = life.Factory->Create(name)) {
            life.Root->Restore(item);
        }
    }
    SaveSystem::Json save = life.Save();
    save["Revision"] = 1;
    SaveSystem::TwoFilesJsonDataStorage(folder).Save(save);
}

void BM_StartupToGameScene(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    WriteLateGameSave(folder.Path());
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
