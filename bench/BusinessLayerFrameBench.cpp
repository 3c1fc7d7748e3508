// The business layer's frames as the window shows them, on the late economy (every business
// bought, each with its manager): the layer at rest, and while the list scrolls through the whole
// chain and back, the cells coming into view made and the ones leaving destroyed in the timed
// frames. Each is the host's whole frame (events, the engine's tick, drawing, present) into a
// window of SDL's offscreen driver, a game day passing every sixty frames. The figure is the mean
// frame and its share of a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <string>

#include "FrameTimes.h"
#include "HostFrame.h"
#include "economy/layer/BusinessLayer.h"
#include "shell/scene/layers/LayersManager.h"

namespace {

void RunFrames(benchmark::State& state, bool scroll) {
    bench::FramedGame game(bench::BenchSave::LateEconomy);
    if (const std::string error = game.Open(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto layers = game.Project().Resolve<GameView::LayersManager>();
    layers->OpenLocation(GameView::GameLayer::Business);
    game.Host->Run(60);
    engine::RectTransform* layer = layers->GetCreatedLayer(GameView::GameLayer::Business);
    auto* list =
        layer ? layer->GetGameObject().GetComponentInChildren<BusinessSystem::UI::BusinessInitializer>()
              : nullptr;
    if (!list || list->GetItemsCount() == 0) {
        state.SkipWithError("the business layer did not open");
        return;
    }
    list->SetScrollOffset(0.0f);
    game.Host->Run();
    // A fast flick's pace: a cell every few frames.
    constexpr float Step = 48.0f;
    float direction = 1.0f;
    bench::FrameTimes times;
    for (auto _ : state) {
        if (scroll) {
            const float before = list->GetScrollOffset();
            list->SetScrollOffset(before + direction * Step);
            if (list->GetScrollOffset() == before) {
                direction = -direction;
            }
        }
        times.Time(state, [&] { game.Host->Run(); });
    }
    times.Report(state);
    state.SetLabel(bench::CountEconomy(game.Project()).Text());
}

// Fifteen game days at normal speed.
constexpr int Frames = 15 * 60;

void BM_BusinessLayerFrame(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_BusinessLayerFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Frames);

void BM_BusinessLayerScrollFrame(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_BusinessLayerScrollFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Frames);

}  // namespace
