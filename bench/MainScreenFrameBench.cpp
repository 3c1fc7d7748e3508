// One frame of the game scene as the window shows it: the main view of a late-game save, and the
// same with the job layer open, each drawn through the renderer and presented into a window of
// SDL's offscreen driver with the software renderer. The figure is the median frame and its share
// of a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "FrameTimes.h"
#include "LateGameSave.h"
#include "OffscreenWindow.h"
#include "engine/Log.h"
#include "engine/widgets/EventSystem.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "platform/testing/TempFolder.h"

namespace {

void RunFrames(benchmark::State& state, bool jobLayer) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    bench::WriteLateGameSave(folder.Path());
    bench::OffscreenWindow window;
    ProjectUtils::Testing::HeadlessGame game(folder.Path());
    // Layout measures text with the renderer's fonts, as in the game's window.
    game.Events = std::make_unique<engine::widgets::EventSystem>(game.Engine(), window.Widgets.get());
    window.DrawFrames(game.Engine());
    game.Game->Start();
    if (!game.TickUntilScene("Core", 1000)) {
        state.SkipWithError("the game scene did not open");
        return;
    }
    game.Tick(60);
    ProjectUtils::Testing::PlayerDriver player(game);
    if (jobLayer && !player.OpenLayer("Job")) {
        state.SkipWithError("the job layer did not open");
        return;
    }
    bench::FrameTimes times;
    for (auto _ : state) {
        times.Start();
        game.Tick();
        window.Present();
        times.Stop(state);
    }
    times.Report(state);
    game.Events.reset();
}

void BM_MainScreenFrame(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

void BM_JobLayerFrame(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_JobLayerFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

}  // namespace
