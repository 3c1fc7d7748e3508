// One frame of the business layer as the window shows it, on a late-game save, while the list
// scrolls through the whole chain and back: the cells coming into view are made and the ones
// leaving destroyed in the measured frames. Drawn through the renderer and presented into a
// window of SDL's offscreen driver. The figure is the median frame and its share of a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "FrameTimes.h"
#include "LateGameSave.h"
#include "OffscreenWindow.h"
#include "economy/layer/BusinessLayer.h"
#include "engine/Log.h"
#include "engine/widgets/EventSystem.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"
#include "shell/scene/layers/LayersManager.h"

namespace {

void BM_BusinessLayerScrollFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    bench::WriteLateGameSave(folder.Path());
    bench::OffscreenWindow window;
    ProjectUtils::Testing::HeadlessGame game(folder.Path());
    game.Events = std::make_unique<engine::widgets::EventSystem>(game.Engine(), window.Widgets.get());
    window.DrawFrames(game.Engine());
    game.Game->Start();
    if (!game.TickUntilScene("Core", 1000)) {
        state.SkipWithError("the game scene did not open");
        return;
    }
    game.Tick(60);
    auto layers = game.Game->GetContexts().Project().Resolve<GameView::LayersManager>();
    layers->OpenLocation(GameView::GameLayer::Business);
    game.Tick(60);
    engine::RectTransform* layer = layers->GetCreatedLayer(GameView::GameLayer::Business);
    auto* list =
        layer ? layer->GetGameObject().GetComponentInChildren<BusinessSystem::UI::BusinessInitializer>()
              : nullptr;
    if (!list || list->GetItemsCount() == 0) {
        state.SkipWithError("the business layer did not open");
        return;
    }
    list->SetScrollOffset(0.0f);
    game.Tick();
    // A fast flick's pace: a cell every few frames.
    constexpr float Step = 48.0f;
    float direction = 1.0f;
    bench::FrameTimes times;
    for (auto _ : state) {
        const float before = list->GetScrollOffset();
        list->SetScrollOffset(before + direction * Step);
        if (list->GetScrollOffset() == before) {
            direction = -direction;
        }
        times.Start();
        game.Tick();
        window.Present();
        times.Stop(state);
    }
    times.Report(state);
    game.Events.reset();
}
BENCHMARK(BM_BusinessLayerScrollFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

}  // namespace
