// The businesses' own costs: a game day of the whole chain bought and managed, the offline income
// after an absence of two days, and loading a late-game "BusinessSystem" record.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "economy/catalogue/BusinessReader.h"
#include "economy/install/BusinessInstaller.h"
#include "economy/model/BusinessManager.h"
#include "economy/offline/OfflineWork.h"
#include "economy/testing/BusinessFixtures.h"
#include "engine/Log.h"
#include "frame/save/testing/SaveTesting.h"
#include "platform/testing/FakeClocks.h"
#include "util/time/TimeInPause.h"
#include "util/time/testing/FakeServerTime.h"

namespace {

using BusinessSystem::testing::Chain;

// Reads the whole table into memory and parses it with a comma as separator. A file that does not
// open gives an empty text here, not an error.
std::vector<BusinessSystem::BusinessConfig> BuiltInRows() {
    std::ifstream file(std::string(LIFESIM_DATA_DIR) + "/Balance/Business.csv");
    // The empty braces make a default iterator, which marks the end of the stream.
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    return BusinessSystem::BusinessReader(std::make_shared<ProjectUtils::CSVTable>(text, ',')).Read();
}

// Every business of the built-in table bought, upgraded forty times, with a manager.
std::unique_ptr<Chain> LateChain() {
    engine::Log::SetConsoleEnabled(false);
    auto chain = std::make_unique<Chain>(BuiltInRows());
    // Set before the purchases below, which draw on it: every buy, upgrade and hire needs money at
    // hand.
    chain->Currency->Coins = 1e300;
    chain->Load();
    for (const auto& business : chain->Manager->Businesses()) {
        // The steps build on each other: unlocked, then bought, then upgraded, and the mega
        // manager asked for after the manager.
        business->Unlock();
        business->TryToBuyBusiness();
        for (int i = 0; i < 40; ++i) {
            business->TryToUpgrade();
        }
        business->TryToHireManager();
        business->TryToHireMegaManager();
    }
    return chain;
}

// One chain serves all iterations, so the days follow on from each other and the coins carry over;
// building the chain is outside the timing.
void BM_GameDayOfAManagedChain(benchmark::State& state) {
    const auto chain = LateChain();
    for (auto _ : state) {
        chain->Manager->AddDay();
    }
    benchmark::DoNotOptimize(chain->Currency->Coins);
}
BENCHMARK(BM_GameDayOfAManagedChain);

void BM_OfflineIncomeAfterTwoDays(benchmark::State& state) {
    const auto chain = LateChain();
    auto server = std::make_shared<ProjectUtils::testing::FakeServerTime>();
    auto pause = std::make_shared<ProjectUtils::TimeInPause>(
        server, std::make_shared<platform::testing::FakeLocalClock>());
    using namespace std::chrono;
    BusinessSystem::OfflineWork work(std::make_shared<BusinessSystem::OfflineIncomeCounter>(
                                         duration_cast<platform::TimeSpan>(hours(24)),
                                         duration_cast<platform::TimeSpan>(seconds(30)), 0.1),
                                     pause);
    // The server clock moves between pause and resume, so the absence is 48 hours long without any
    // waiting. Advancing it before OnPause or after OnResume would leave the pause without that
    // length.
    pause->OnPause();
    server->Advance(hours(48));
    pause->OnResume();
    for (auto _ : state) {
        // Reset is inside the timed loop, so the figure includes asking the chain for its total
        // offline income as well as the two questions to the work.
        work.Reset(ProjectUtils::BigNumber(chain->Manager->GetTotalOfflineIncome()));
        benchmark::DoNotOptimize(work.HasIncome());
        benchmark::DoNotOptimize(work.GetIncome());
    }
}
BENCHMARK(BM_OfflineIncomeAfterTwoDays);

void BM_LoadALateGameBusinessSystem(benchmark::State& state) {
    const auto chain = LateChain();
    ProjectConfig::BusinessInstaller::BusinessSystemDataSaver saver(chain->Manager);
    // The record is taken once, before the timing. Each iteration then loads it into the same
    // manager it came from, so a load meets a chain already filled, not a new one.
    const SaveSystem::Json save = SaveSystem::testing::SaveOf(saver);
    for (auto _ : state) {
        SaveSystem::testing::LoadInto(saver, save);
    }
    benchmark::DoNotOptimize(chain->Manager->GetTotalIncome());
}
BENCHMARK(BM_LoadALateGameBusinessSystem);

}  // namespace
