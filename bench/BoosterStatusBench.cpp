#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string_view>

#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "util/time/IServerTime.h"

namespace {

using namespace std::chrono_literals;

// A synchronised clock read through its interface, as the game's is.
class StillServerTime final : public ProjectUtils::IServerTime {
public:
    bool IsAvailable() const override { return true; }
    ProjectUtils::ServerDateTime GetCurrentTime() const override { return m_Now; }
    std::int64_t GetCurrentTimeStamp() const override { return 1'800'000'000; }

private:
    ProjectUtils::ServerDateTime m_Now{std::chrono::seconds(1'800'000'000)};
};

// One status question per call, over a registry with a late game's boosters: several timers
// running or run out, and unlimited ones.
void BM_BoosterManagerGetStatus(benchmark::State& state) {
    GameBoosters::BoosterManager boosters(std::make_shared<StillServerTime>());
    using Names = GameBoosters::BoosterNames;
    for (const std::string_view name : {Names::Income, Names::Business, Names::SpeedUp, Names::Health,
                                        Names::FullIncomeX2, Names::VizoradoX2, Names::TwoCardsX10}) {
        boosters.AddDuration(name, 1h, false);
    }
    boosters.SetUnlimited(Names::RewardedVideoPass);
    boosters.SetUnlimited(Names::Immortal);
    const auto names = Names::GetAllBoosters();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boosters.GetStatus(names[i]));
        i = (i + 1) % names.size();
    }
}
BENCHMARK(BM_BoosterManagerGetStatus);

}  // namespace
