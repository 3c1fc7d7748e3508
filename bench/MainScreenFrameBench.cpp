// The game scene's frames as the window shows them, each the host's whole frame (events, the
// engine's tick, drawing, present) into a window of SDL's offscreen driver with the software
// renderer, a game day passing every sixty frames: the main view on an early save (a new life's
// first month), on the late save, on the late economy, the stand-in's test ad over the late
// economy's main view, and the job layer on the late save. The figure is the mean frame and its
// share of a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FrameTimes.h"
#include "HostFrame.h"
#include "flow/testing/PlayerDriver.h"
#include "platform/ads/AdMediation.h"

namespace {

using bench::BenchSave;

enum class Over { Nothing, TestAd, JobLayer };

// The mediation stand-in's rewarded ad of a unit of the bench's own, loaded and shown as the ads
// library asks for one (the late economy's video pass lets the game's own buttons skip the ad);
// empty when it shows.
std::string ShowTestAd(bench::FramedGame& game) {
    constexpr const char* Unit = "BenchRewarded";
    auto mediation = game.Project().Resolve<platform::IAdMediation>();
    mediation->LoadRewardedAd(Unit);
    for (int i = 0; i < 600 && !mediation->IsRewardedAdReady(Unit); ++i) {
        game.Host->Run();
    }
    if (!mediation->IsRewardedAdReady(Unit)) {
        return mediation->IsInitialized() ? "no rewarded ad loaded" : "the mediation did not start";
    }
    mediation->ShowRewardedAd(Unit);
    game.Host->Run(2);
    engine::GameObject* ad = game.Game->Engine().GetScenes().GetPersistentScene().Find("TestAd");
    return ad != nullptr && ad->IsActiveInHierarchy() ? "" : "the test ad did not show";
}

void RunFrames(benchmark::State& state, BenchSave save, Over over) {
    bench::FramedGame game(save);
    if (const std::string error = game.Open(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const bench::EconomyCounts economy = bench::CountEconomy(game.Project());
    ProjectUtils::Testing::PlayerDriver player(*game.Game);
    if (over == Over::JobLayer && !player.OpenLayer("Job")) {
        state.SkipWithError("the job layer did not open");
        return;
    }
    if (over == Over::TestAd) {
        if (const std::string error = ShowTestAd(game); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    bench::FrameTimes times;
    for (auto _ : state) {
        times.Time(state, [&] { game.Host->Run(); });
    }
    times.Report(state);
    state.SetLabel(economy.Text());
    if (!(bench::CountEconomy(game.Project()) == economy)) {
        state.SkipWithError("the economy changed while the frames ran");
    }
}

// Fifteen game days at normal speed.
constexpr int Frames = 15 * 60;

void BM_MainViewEarlySave(benchmark::State& state) {
    RunFrames(state, BenchSave::NewLife, Over::Nothing);
}
BENCHMARK(BM_MainViewEarlySave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Frames);

void BM_MainViewLateSave(benchmark::State& state) {
    RunFrames(state, BenchSave::Late, Over::Nothing);
}
BENCHMARK(BM_MainViewLateSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Frames);

void BM_MainViewLateEconomy(benchmark::State& state) {
    RunFrames(state, BenchSave::LateEconomy, Over::Nothing);
}
BENCHMARK(BM_MainViewLateEconomy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Frames);

void BM_TestAdOverLateEconomy(benchmark::State& state) {
    RunFrames(state, BenchSave::LateEconomy, Over::TestAd);
}
BENCHMARK(BM_TestAdOverLateEconomy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Frames);

void BM_JobLayerLateSave(benchmark::State& state) {
    RunFrames(state, BenchSave::Late, Over::JobLayer);
}
BENCHMARK(BM_JobLayerLateSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Frames);

}  // namespace
