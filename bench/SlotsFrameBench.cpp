// One frame of the slot screen while all three reels spin: the reels' motion with their blurred
// icons, the bulbs, the panels' updates and the drawing into an offscreen window with SDL's
// software renderer. Frames outside that stretch (starting a spin, its end) are not timed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/resources/Resources.h"
#include "minigames/slots/SlotsAnimationInstaller.h"
#include "minigames/slots/SlotsSymbolInstaller.h"
#include "minigames/slots/reels/SlotsBehaviour.h"
#include "minigames/slots/reels/TapeBehaviour.h"
#include "minigames/slots/screen/SlotsLayerTemplates.h"
#include "minigames/slots/screen/SpinBehaviour.h"
#include "minigames/testing/SlotsWorld.h"
#include "render/WidgetRenderer.h"
#include "shell/scene/layers/GameLayerFactory.h"

namespace {

bool AllReelsSpin(const SlotsView::SlotsBehaviour& slots) {
    for (const SlotsView::TapeBehaviour* tape : slots.Tapes) {
        if (!tape->IsAnimating()) {
            return false;
        }
    }
    return true;
}

void BM_SlotsFrameWhileReelsSpin(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 390, 844, SDL_WINDOW_HIDDEN);
        SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        engine::render::Renderer renderer(sdl, {});
        engine::Sprites sprites;
        sprites.Load(engine::Resources(std::filesystem::path(LIFESIM_DATA_DIR)));
        engine::render::WidgetRenderer widgets(renderer, sprites);
        {
            SlotsIntegration::Testing::SlotsWorld world(11);
            world.Container.Install<ProjectConfig::SlotsSymbolInstaller>();
            world.Container.Install<ProjectConfig::SlotsAnimationInstaller>();
            SlotsView::SlotsLayerTemplates::Register(world.Engine->GetTemplates());
            GameView::Testing::DialogWorld::Stretch(*world.Screen);
            world.Engine->SetRenderer([&] {
                renderer.BeginFrame();
                widgets.Draw(world.Engine->GetScenes());
            });
            engine::GameObject* layer = world.Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(
                GameView::GameLayerFactory::PathOf(GameView::GameLayer::Slots), world.Screen);
            auto* spin = layer->GetComponent<SlotsView::SpinBehaviour>();
            auto* slots = layer->Find("Machine")->GetComponent<SlotsView::SlotsBehaviour>();
            world.TickSeconds(0.5f);
            int spins = 0;
            for (auto _ : state) {
                if (!AllReelsSpin(*slots)) {
                    state.PauseTiming();
                    while (spin->IsSpinning()) {
                        world.Tick();
                    }
                    world.TickSeconds(1.5f);
                    spin->Activate();
                    world.Tick();
                    ++spins;
                    if (!AllReelsSpin(*slots)) {
                        state.SkipWithError("the reels did not start");
                        break;
                    }
                    state.ResumeTiming();
                }
                world.Tick();
            }
            state.counters["spins"] = benchmark::Counter(static_cast<double>(spins));
            world.Engine->SetRenderer({});
        }
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
}
BENCHMARK(BM_SlotsFrameWhileReelsSpin)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
