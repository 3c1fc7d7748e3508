// Eighty more years of the late game in the whole game, headless, at normal speed: sixty frames of
// a sixtieth of a second make each game day, on the game's own day clock. A careful player keeping the
// character able to pay and alive and taking back what a day took (a course that finished). Printed per
// decade: its time, the heap that operator new holds and the routines the engine runs. On the late economy
// (every business with its manager, the cars, six deposits, the investments, fifteen boosters running) and on
// the late save without it. A life that ends without its items or its economy fails.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Career.h"
#include "HeapCount.h"
#include "LateGameSave.h"
#include "core/experience/Experience.h"
#include "core/items/Inventory.h"
#include "core/loop/Calendar.h"
#include "core/loop/GameLoop.h"
#include "core/loop/Ticker.h"
#include "engine/Log.h"
#include "flow/testing/PlayerDriver.h"
#include "platform/testing/TempFolder.h"

namespace {

// Loads one late save into a headless game and ticks it a day at a time, while a helper pays and
// restores on every thirtieth day and closes the dialogs it finds open. The items and economy
// counts taken before the first tick are the baseline that the end is checked against. The
// calendar check comes first, then the scene, the items and the economy, and the first one that
// fails ends the run with its own message. Both benchmarks share this path and differ only in the
// save written.
constexpr int Decades = 8;
// Ten years of 365 days and two leap days; eight decades make 29216 ticked days.
constexpr int DaysPerDecade = 3652;
// Counted within a decade, so days 0, 30 up to 3630 are kept, 122 visits; the gap over a decade's
// end is 22 days.
constexpr int KeepEveryDays = 30;
constexpr int FramesPerDay = 60;

// Returns the names in held that the inventory no longer has, in held's order; empty means nothing
// was lost.
std::vector<std::string> Missing(const GameCore::Inventory& inventory, const std::vector<std::string>& held) {
    std::vector<std::string> missing;
    for (const auto& name : held) {
        if (!inventory.HasItem(name)) {
            missing.push_back(name);
        }
    }
    return missing;
}

void EightyYears(benchmark::State& state, bool economy) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        // Declared before the game, so the game is destroyed first and its save folder outlives
        // it.
        platform::testing::TempFolder folder;
        if (economy) {
            bench::WriteLateEconomySave(folder.Path());
        } else {
            bench::WriteLateGameSave(folder.Path());
        }
        bench::LateEconomyGame loaded(folder.Path());
        ProjectUtils::Testing::HeadlessGame& game = loaded.Game;
        if (!game.StartSavedLife()) {
            state.SkipWithError("the game scene did not open");
            return;
        }
        di::Container& project = game.Game->GetContexts().Project();
        bench::Career career(bench::CareerServices(project), bench::CareerChains(bench::DataFolder));
        ProjectUtils::Testing::PlayerDriver player(game);
        player.AnswerDialogs(&bench::CloseAnswer);
        auto ticker = project.Resolve<GameView::Ticker>();
        auto experience = project.Resolve<GameCore::Experience>();
        auto inventory = project.Resolve<GameCore::Inventory>();
        // Read before the first tick: Keep restores towards this list, and the last check compares
        // against it.
        const std::vector<std::string> held = inventory->GetAllItemsNames();
        const bench::EconomyCounts counts = bench::CountEconomy(project);
        const engine::RoutineRunner& routines = game.Engine().GetRoutines();
        auto calendar = project.Resolve<GameCore::Calendar>();
        // As sys_days the dates subtract to a plain count of days, leap days included.
        const auto firstDay = std::chrono::sys_days(calendar->GetCurrentDate());
        int restored = 0;
        double firstYearHeap = 0.0;
        std::size_t firstYearRoutines = 0;
        std::vector<double> seconds;
        for (int decade = 0; decade < Decades; ++decade) {
            const auto start = std::chrono::steady_clock::now();
            for (int day = 0; day < DaysPerDecade; ++day) {
                game.Tick(FramesPerDay);
                if (day % KeepEveryDays == 0) {
                    career.Provide();
                    restored += career.Keep(held, *experience);
                    if (player.TopDialog() != nullptr) {
                        player.AnswerDialogs(&bench::CloseAnswer);
                    }
                }
                // Marks the heap and routines after 366 ticked days, so what loading and the first
                // year allocate is not counted as growth.
                if (decade == 0 && day == 365) {
                    firstYearHeap = bench::HeapMegabytes();
                    firstYearRoutines = routines.GetRunningCount();
                }
            }
            // The clock is read before the counters and the print, so reporting is not timed; the
            // upkeep visits are.
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            const std::string name = "decade" + std::to_string(decade + 1);
            state.counters[name + "_s"] = seconds.back();
            state.counters[name + "_MB"] = bench::HeapMegabytes();
            state.counters[name + "_routines"] = static_cast<double>(routines.GetRunningCount());
            std::printf("%s %s: %.2f s, heap %.1f MB, %zu routines\n", economy ? "late economy" : "late save",
                        name.c_str(), seconds.back(), bench::HeapMegabytes(), routines.GetRunningCount());
            // Flushed so that each decade shows as it ends, even when the output goes to a pipe.
            std::fflush(stdout);
        }
        state.counters["first_year_MB"] = firstYearHeap;
        state.counters["first_year_routines"] = static_cast<double>(firstYearRoutines);
        state.counters["heap_growth_MB"] = bench::HeapMegabytes() - firstYearHeap;
        // Near 1 when the last decade ran as fast as the first; higher means the days grew slower.
        state.counters["last_to_first"] = seconds.back() / seconds.front();
        state.counters["restores"] = restored;
        state.SetLabel(counts.Text());
        const auto days = (std::chrono::sys_days(calendar->GetCurrentDate()) - firstDay).count();
        state.counters["game_days"] = static_cast<double>(days);
        // Measured on the game's calendar, not on the ticks: fewer than 26294 of the 29216 days
        // (nine tenths) fails.
        if (days < Decades * DaysPerDecade * 9 / 10) {
            const std::string why = "the days stood still: " + std::to_string(days) + " of " +
                                    std::to_string(Decades * DaysPerDecade) +
                                    (ticker->IsPaused() ? ", paused" : "") + ", scene " + game.SceneName();
            // SkipWithError does not leave the loop by itself, so each failure returns.
            state.SkipWithError(why.c_str());
            return;
        }
        if (project.Resolve<GameCore::GameLoop>()->IsFinished() || game.SceneName() != "Core") {
            state.SkipWithError("the life ended before its eighty years");
            return;
        }
        // The last visit was 21 days before the end, so what was taken since is given back before
        // the check. This call is not added to the restores counter.
        career.Keep(held, *experience);
        if (const auto missing = Missing(*inventory, held); !missing.empty()) {
            const std::string why = "the life lost " + missing.front() + " and " +
                                    std::to_string(missing.size() - 1) + " more items";
            state.SkipWithError(why.c_str());
            return;
        }
        if (!(bench::CountEconomy(project) == counts)) {
            const std::string why =
                "the economy changed: " + counts.Text() + " became " + bench::CountEconomy(project).Text();
            state.SkipWithError(why.c_str());
            return;
        }
    }
}

void BM_EightyYearsLateEconomy(benchmark::State& state) {
    EightyYears(state, true);
}
// One iteration is a whole life, and the counters are assigned rather than summed, so a second
// would overwrite the first.
BENCHMARK(BM_EightyYearsLateEconomy)->Unit(benchmark::kSecond)->Iterations(1);

void BM_EightyYearsLateSave(benchmark::State& state) {
    EightyYears(state, false);
}
BENCHMARK(BM_EightyYearsLateSave)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
