// Start-up of the whole game as the window runs it: from building the application on a save
// sixty years into a life to the first presented frame of the game scene, with the window, the
// fonts, the sprites and the drawing of SDL's offscreen driver, the real clocks and the host's
// own frame pacing. bench/startup-ratio.py times the same of the game binary, whole process,
// against an empty SDL program.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "LateGameSave.h"
#include "app/Host.h"
#include "core/items/Inventory.h"
#include "core/welfare/LifeTime.h"
#include "engine/Log.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/EventSystem.h"
#include "flow/GameApplication.h"
#include "flow/PlatformServices.h"
#include "flow/testing/EnglishPreference.h"
#include "platform/audio/AudioMixer.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/RecordingUrlOpener.h"
#include "platform/testing/TempFolder.h"
#include "render/WidgetRenderer.h"
#include "ui/main/GameSceneBuilder.h"

namespace {

ProjectUtils::PlatformServices Services(const std::filesystem::path& dataFolder) {
    ProjectUtils::PlatformServices services;
    services.Resources = std::make_shared<engine::Resources>(bench::DataFolder);
    services.DataFolder = std::make_shared<platform::DataFolder>(dataFolder);
    services.Settings = std::make_shared<platform::Settings>(
        *services.DataFolder, std::make_shared<platform::testing::FakeEnvironment>());
    services.LocalClock = std::make_shared<platform::SystemLocalClock>();
    services.RealClock = std::make_shared<platform::SystemRealClock>();
    services.Languages = std::make_shared<ProjectUtils::Testing::EnglishPreference>();
    services.Audio = std::make_shared<platform::AudioMixer>();
    services.UrlOpener = std::make_shared<platform::testing::RecordingUrlOpener>();
    return services;
}

void BM_StartupToGameScene(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    platform::testing::TempFolder folder;
    bench::WriteLateGameSave(folder.Path());
    const std::string gameScene(GameView::GameSceneBuilder::Scene);
    for (auto _ : state) {
        auto game = std::make_unique<ProjectUtils::GameApplication>(Services(folder.Path()));
        engine::Engine& engine = game->GetEngine();
        app::HostOptions options;
        options.Title = "bench";
        options.FitToDisplay = false;
        options.UnpacedScene = std::string(ProjectUtils::GameApplication::StartupScene);
        // The host's own wait between frames, up to the game scene's first one.
        auto sleep = [&](double seconds) {
            if (engine.GetScenes().GetActiveSceneName() != gameScene) {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            }
        };
        auto host = std::make_unique<app::Host>(engine, options, nullptr, nullptr, sleep);
        host->Open();
        engine::Sprites sprites;
        sprites.Load(engine::Resources(bench::DataFolder));
        auto widgets = std::make_unique<engine::render::WidgetRenderer>(host->GetRenderer(), sprites);
        auto events = std::make_unique<engine::widgets::EventSystem>(engine, widgets.get());
        host->SetDrawer([&](engine::render::Renderer&) { widgets->Draw(engine.GetScenes()); });
        game->Start();
        int frames = 0;
        while (host->RunFrame() && engine.GetScenes().GetActiveSceneName() != gameScene && frames < 2000) {
            ++frames;
        }
        state.PauseTiming();
        di::Container& project = game->GetContexts().Project();
        if (engine.GetScenes().GetActiveSceneName() != gameScene) {
            state.SkipWithError("the game scene did not open");
        } else if (project.Resolve<GameCore::LifeTime>()->Age() < 17 + bench::LateGameYears) {
            state.SkipWithError("the late-game save was not put back");
        }
        state.counters["frames"] = frames + 1;
        // Each goes before what it stands on: the event system takes its handlers out of the
        // engine, which must still be there, and the drawing holds the window's renderer.
        host->SetDrawer({});
        events.reset();
        widgets.reset();
        host.reset();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToGameScene)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
