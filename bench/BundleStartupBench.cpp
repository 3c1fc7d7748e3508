// Start-up of the whole game, headless, from building the application to the new-game scene: on a
// data folder whose cache holds a balance bundle of every built-in table, against one without.
// The difference is what the bundle step (reading, checking and validating the file) costs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleHash.h"
#include "platform/testing/TempFolder.h"

namespace {

// Every built-in balance table in one bundle, stored as a download leaves it.
void CacheBalanceBundle(const std::filesystem::path& folder) {
    platform::BundleArchive archive("remotebalance");
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(LIFESIM_DATA_DIR) / "Balance")) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        archive.Add(platform::BundleArchive::Kind::Text, entry.path().stem().string(), std::move(text).str());
    }
    const std::string bytes = archive.Write();
    const auto path =
        folder / "Bundles" / "remotebalance" / (platform::BundleHash::Of(bytes).ToString() + ".bundle");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void StartUp(benchmark::State& state, bool cached) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    if (cached) {
        CacheBalanceBundle(folder.Path());
    }
    for (auto _ : state) {
        ProjectUtils::Testing::HeadlessGame game(folder.Path());
        game.Game->Start();
        if (!game.TickUntilScene("NewGameScene")) {
            state.SkipWithError("the new-game scene did not come");
            break;
        }
    }
}

void BM_StartupWithoutBundle(benchmark::State& state) {
    StartUp(state, false);
}
void BM_StartupWithCachedBalanceBundle(benchmark::State& state) {
    StartUp(state, true);
}

BENCHMARK(BM_StartupWithoutBundle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWithCachedBalanceBundle)->Unit(benchmark::kMillisecond);

}  // namespace
