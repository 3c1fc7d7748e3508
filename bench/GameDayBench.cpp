// The cost of a game day: the life simulation core alone with a mid-game inventory, one game month
// and a whole life of eighty years played day by day; and a day in the whole game (core, screens,
// markers, update dispatcher) with the game scene open, on the mid-game save and on the late
// economy, each with its ratio to the core's day on the same save, timed the same way in the same
// run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Career.h"
#include "LateGameSave.h"
#include "core/life/testing/CoreLife.h"
#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/testing/TempFolder.h"

namespace {

using GameCore::Testing::CoreLife;

// How often the paused check puts back what the days took (a finished course, a dismissal).
constexpr int KeepEveryDays = 30;

// Gains that keep health and happiness at the top at every age, so a life lasts as long as its
// life energy.
std::unique_ptr<CoreLife> NewCoreLife() {
    engine::Log::SetConsoleEnabled(false);
    auto clock = std::make_shared<platform::testing::FakeLocalClock>();
    clock->SetLocal({2024, 5, 17, 9, 0, 0});
    std::vector<std::shared_ptr<GameCore::IWelfareDynamic>> gains{
        std::make_shared<GameCore::Testing::FixedWelfareDynamic>(GameCore::WelfareType::Health, 5.0),
        std::make_shared<GameCore::Testing::FixedWelfareDynamic>(GameCore::WelfareType::Happiness, 1.2)};
    auto life = std::make_unique<CoreLife>(clock, bench::DataFolder, gains);
    life->StartNewLife("Bench", "Model1");
    return life;
}

// A life the whole game saved (the mid-game one by default), loaded into the core alone.
std::unique_ptr<CoreLife> NewLife(const std::filesystem::path& save = bench::MidGameSaveFolder()) {
    auto life = NewCoreLife();
    life->Load(SaveSystem::TwoFilesJsonDataStorage(save).Load());
    return life;
}

bool HoldsAll(const GameCore::Inventory& inventory, const std::vector<std::string>& held) {
    for (const auto& name : held) {
        if (!inventory.HasItem(name)) {
            return false;
        }
    }
    return true;
}

// Puts the mid-game life back when the days took an item or ended it; true when it did.
struct KeptCoreLife {
    KeptCoreLife() : KeptCoreLife(bench::MidGameSaveFolder()) {}
    explicit KeptCoreLife(const std::filesystem::path& save)
        : Life(NewLife(save)), Held(Life->MainInventory->GetAllItemsNames()), Snapshot(Life->Save()) {}
    bool Keep() {
        if (HoldsAll(*Life->MainInventory, Held) && !Life->Loop->IsFinished()) {
            return false;
        }
        Life->Load(Snapshot);
        return true;
    }
    std::unique_ptr<CoreLife> Life;
    std::vector<std::string> Held;
    SaveSystem::Json Snapshot;
};

void BM_GameDay(benchmark::State& state) {
    KeptCoreLife kept;
    CoreLife& life = *kept.Life;
    int day = 0;
    int restored = 0;
    for (auto _ : state) {
        life.Ticker->Update(CoreLife::DayDuration);
        if (++day % KeepEveryDays == 0) {
            state.PauseTiming();
            restored += kept.Keep() ? 1 : 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(life.TheBalance->Value());
    state.SetItemsProcessed(state.iterations());
    state.counters["items"] = static_cast<double>(kept.Held.size());
    state.counters["restores"] = restored;
    state.SetLabel("days");
}
BENCHMARK(BM_GameDay);

// Thirty frames of one day each: one of them starts a month and settles it.
void BM_GameMonth(benchmark::State& state) {
    KeptCoreLife kept;
    for (auto _ : state) {
        for (int day = 0; day < 30; ++day) {
            kept.Life->Ticker->Update(CoreLife::DayDuration);
        }
        state.PauseTiming();
        kept.Keep();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(kept.Life->TheBalance->Value());
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_GameMonth);

// From 17 to 97: 29,220 game days, each in its own frame as at normal speed, starting with the
// mid-game items put back as a loaded save does (through the chain, paying nothing).
void BM_EightyYearLife(benchmark::State& state) {
    constexpr int Days = 80 * 365 + 20;
    for (auto _ : state) {
        state.PauseTiming();
        auto life = NewCoreLife();
        for (const char* name : {"Job4.3", "Food5", "Accommodation5", "Marital3", "Clothes4", "Transport3",
                                 "Transport4", "Lovers2", "Education5"}) {
            if (auto item = life->Factory->Create(name)) {
                life->Root->Restore(item);
            }
        }
        life->TheBalance->Set(ProjectUtils::BigNumber(1e6));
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

// A day in the whole game: the game scene is open, its screens and markers listen to
// the day's updates. Days go through the game's day clock as the scene's ticker drives it; a
// paused frame now and then lets dialogs that opened be answered.
// The core's day timed as the whole game's is below, in the same run: nanoseconds a day.
double CoreDayNanoseconds(const std::filesystem::path& save, int days) {
    KeptCoreLife kept(save);
    std::chrono::steady_clock::duration spent{};
    for (int done = 0; done < days; done += KeepEveryDays) {
        const auto start = std::chrono::steady_clock::now();
        for (int day = 0; day < KeepEveryDays; ++day) {
            kept.Life->Ticker->Update(CoreLife::DayDuration);
        }
        spent += std::chrono::steady_clock::now() - start;
        kept.Keep();
    }
    return std::chrono::duration<double, std::nano>(spent).count() / days;
}

void WholeGameDays(benchmark::State& state, const std::filesystem::path& save) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    std::filesystem::copy(save, folder.Path(), std::filesystem::copy_options::recursive);
    // The late economy's boosters and deposits run on the server clock it was saved on.
    bench::LateEconomyGame bench(folder.Path());
    ProjectUtils::Testing::HeadlessGame& game = bench.Game;
    if (!game.StartSavedLife()) {
        state.SkipWithError("the game scene did not open");
        return;
    }
    di::Container& project = game.Game->GetContexts().Project();
    bench::Career career(bench::CareerServices(project), bench::CareerChains(bench::DataFolder));
    ProjectUtils::Testing::PlayerDriver player(game);
    auto ticker = project.Resolve<GameView::Ticker>();
    auto calendar = project.Resolve<GameCore::Calendar>();
    auto experience = project.Resolve<GameCore::Experience>();
    game.Tick(30);
    player.AnswerDialogs(&bench::CloseAnswer);
    const std::vector<std::string> held = project.Resolve<GameCore::Inventory>()->GetAllItemsNames();
    const bench::EconomyCounts economy = bench::CountEconomy(project);
    int day = 0;
    int restored = 0;
    const auto first = std::chrono::sys_days(calendar->GetCurrentDate());
    std::chrono::steady_clock::duration spent{};
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ticker->Update(CoreLife::DayDuration);
        if (++day % KeepEveryDays == 0) {
            spent += std::chrono::steady_clock::now() - start;
            state.PauseTiming();
            game.Tick();
            if (player.TopDialog() != nullptr) {
                player.AnswerDialogs(&bench::CloseAnswer);
            }
            career.Provide();
            restored += career.Keep(held, *experience);
            state.ResumeTiming();
            start = std::chrono::steady_clock::now();
        }
    }
    const auto days = (std::chrono::sys_days(calendar->GetCurrentDate()) - first).count();
    if (days < state.iterations() * 9 / 10) {
        auto* dialog = player.TopDialog();
        const std::string why = "the days stood still: " + std::to_string(days) + " of " +
                                std::to_string(state.iterations()) + (ticker->IsPaused() ? ", paused" : "") +
                                (dialog != nullptr ? ", under " + dialog->GetName() : std::string()) +
                                ", scene " + game.SceneName() + ", years left " +
                                std::to_string(project.Resolve<GameCore::LifeTime>()->YearsLeft());
        state.SkipWithError(why.c_str());
    }
    if (!(bench::CountEconomy(project) == economy)) {
        const std::string why =
            "the economy changed: " + economy.Text() + " became " + bench::CountEconomy(project).Text();
        state.SkipWithError(why.c_str());
    }
    state.SetLabel(economy.Text());
    state.SetItemsProcessed(state.iterations());
    state.counters["items"] = static_cast<double>(held.size());
    state.counters["restores"] = restored;
    if (day >= KeepEveryDays) {
        const double whole = std::chrono::duration<double, std::nano>(spent).count() /
                             static_cast<double>(day - day % KeepEveryDays);
        const double core = CoreDayNanoseconds(save, day - day % KeepEveryDays);
        state.counters["core_ns"] = core;
        state.counters["ratio"] = whole / core;
    }
}

void BM_WholeGameDay(benchmark::State& state) {
    WholeGameDays(state, bench::MidGameSaveFolder());
}
BENCHMARK(BM_WholeGameDay);

// The same on the late economy: every business with its manager, the cars, six deposits, the
// investments and fifteen boosters running; the core's day on the same save beside it.
void BM_LateEconomyWholeGameDay(benchmark::State& state) {
    WholeGameDays(state, bench::LateEconomySaveFolder());
}
BENCHMARK(BM_LateEconomyWholeGameDay);

}  // namespace
