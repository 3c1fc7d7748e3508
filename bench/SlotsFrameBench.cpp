// The slot screen's frames over the game scene of the late economy, as the window shows them: the
// screen at rest (its bulbs running), and a player spinning again and again, each spin left to run
// out and the result shown before the next press. Each is the host's whole frame (events, the
// engine's tick, drawing, present) into a window of SDL's offscreen driver with the software
// renderer, every frame timed. The figure is the mean frame and its share of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <string>

#include "FrameTimes.h"
#include "HostFrame.h"
#include "core/money/Balance.h"
#include "flow/testing/PlayerDriver.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/model/SpinController.h"
#include "shell/scene/layers/LayersManager.h"

namespace {

// A spin's reels run about two seconds; the result shows a while before the next press.
constexpr int RestFrames = 90;

void RunFrames(benchmark::State& state, bool spin) {
    bench::FramedGame game(bench::BenchSave::LateEconomy);
    if (const std::string error = game.Open(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto layers = game.Project().Resolve<GameView::LayersManager>();
    layers->OpenLocation(GameView::GameLayer::Slots);
    game.Host->Run(60);
    ProjectUtils::Testing::PlayerDriver player(*game.Game);
    engine::GameObject* layer = player.OpenLayerObject();
    engine::GameObject* button = layer != nullptr ? layer->Find("Spin") : nullptr;
    if (layers->GetCurrentLayer() != GameView::GameLayer::Slots || button == nullptr) {
        state.SkipWithError("the slot screen did not open");
        return;
    }
    auto spins = game.Project().Resolve<SlotsView::SpinController>();
    auto steps = game.Project().Resolve<SlotsIntegration::GuaranteeWinningSteps>();
    auto coins = game.Project().Resolve<GameCore::Balance>();
    const auto corners = button->GetRectTransform().GetWorldCorners();
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    const float y = (corners[0].Y + corners[2].Y) / 2.0f;
    int rest = 0;
    int pressed = 0;
    int ran = 0;
    bool running = false;
    bench::FrameTimes times;
    for (auto _ : state) {
        if (spin && !spins->IsRunning() && ++rest >= RestFrames) {
            // Every spin loses, so no win's offer opens over the screen.
            steps->SetSteps({false});
            if (coins->Value() < ProjectUtils::BigNumber(1e6)) {
                coins->Set(ProjectUtils::BigNumber(1e9));
            }
            game.Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
            game.Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
            rest = 0;
            ++pressed;
        }
        times.Time(state, [&] { game.Host->Run(); });
        ran += spins->IsRunning() && !running ? 1 : 0;
        running = spins->IsRunning();
    }
    times.Report(state);
    state.counters["spins"] = ran;
    if (spin && (ran == 0 || ran < pressed)) {
        state.SkipWithError("a press of the spin button did not spin the reels");
    }
}

// Fifteen seconds: a game day passes every sixty frames where the screen lets days go by.
constexpr int Frames = 15 * 60;

void BM_SlotsScreenFrame(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_SlotsScreenFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Frames);

void BM_SlotsSpinningFrame(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_SlotsSpinningFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Frames);

}  // namespace
