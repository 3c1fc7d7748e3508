// The cost of the day loop of the life simulation core: one game day with a mid-game inventory,
// one game month, and a whole life of eighty years played day by day.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/life/testing/CoreLife.h"
#include "engine/Log.h"

namespace {

using GameCore::Testing::CoreLife;

const std::filesystem::path DataFolder = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";

// Held by a character some twenty years into a life: a level-4 job, the middle of each
// inventory category, two transports and a course in progress.
const std::vector<std::string> MidGameItems{"Job4.3",     "Food5",    "Accommodation5",
                                            "Marital3",   "Clothes4", "Transport3",
                                            "Transport4", "Lovers2",  "Education5"};

// Gains that keep health and happiness at the top at every age, so a life lasts as long as its
// life energy.
std::unique_ptr<CoreLife> NewLife() {
    engine::Log::SetConsoleEnabled(false);
    auto clock = std::make_shared<platform::testing::FakeLocalClock>();
    clock->SetLocal({2024, 5, 17, 9, 0, 0});
    std::vector<std::shared_ptr<GameCore::IWelfareDynamic>> gains{
        std::make_shared<GameCore::Testing::FixedWelfareDynamic>(GameCore::WelfareType::Health, 5.0),
        std::make_shared<GameCore::Testing::FixedWelfareDynamic>(GameCore::WelfareType::Happiness, 1.2)};
    auto life = std::make_unique<CoreLife>(clock, DataFolder, gains);
    life->StartNewLife("Bench", "Model1");
    // Put back as a loaded save does: through the chain, paying nothing.
    for (const auto& name : MidGameItems) {
        if (auto item = life->Factory->Create(name)) {
            life->Root->Restore(item);
        }
    }
    life->TheBalance->Set(ProjectUtils::BigNumber(1e6));
    return life;
}

void Rejuvenate(CoreLife& life) {
    life.Life->Set(37, 600.0);
}

void BM_GameDay(benchmark::State& state) {
    const auto life = NewLife();
    if (life->MainInventory->GetAllItemsNames().size() != MidGameItems.size()) {
        state.SkipWithError("the mid-game items are not all in the catalogue");
        return;
    }
    Rejuvenate(*life);
    for (auto _ : state) {
        life->Ticker->Update(CoreLife::DayDuration);
        if (life->Life->GetLifeEnergy() < 24.0) {
            state.PauseTiming();
            Rejuvenate(*life);
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(life->TheBalance->Value());
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("days");
}
BENCHMARK(BM_GameDay);

// Thirty frames of one day each: one of them starts a month and settles it.
void BM_GameMonth(benchmark::State& state) {
    const auto life = NewLife();
    Rejuvenate(*life);
    for (auto _ : state) {
        for (int day = 0; day < 30; ++day) {
            life->Ticker->Update(CoreLife::DayDuration);
        }
        if (life->Life->GetLifeEnergy() < 24.0) {
            state.PauseTiming();
            Rejuvenate(*life);
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(life->TheBalance->Value());
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_GameMonth);

// From 17 to 97: 29,220 game days, each in its own frame as at normal speed.
void BM_EightyYearLife(benchmark::State& state) {
    constexpr int Days = 80 * 365 + 20;
    for (auto _ : state) {
        state.PauseTiming();
        auto life = NewLife();
        state.ResumeTiming();
        for (int day = 0; day < Days; ++day) {
            life->Ticker->Update(CoreLife::DayDuration);
        }
        state.PauseTiming();
        if (life->Loop->IsFinished() || life->Life->Age() != 97) {
            state.SkipWithError("the life did not last eighty years");
        }
        life.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Days);
}
BENCHMARK(BM_EightyYearLife)->Unit(benchmark::kMillisecond);

}  // namespace
