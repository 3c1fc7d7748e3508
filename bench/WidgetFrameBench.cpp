// One frame of the widget kit screen: pointer input, layout, updates and drawing into an
// offscreen window with SDL's software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "render/WidgetRenderer.h"
#include "render/testing/WidgetKitScreen.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/EventSystem.h"

namespace {

void BM_WidgetKitFrame(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The software framebuffer: exact pixels, no GL driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    engine::Log::SetConsoleEnabled(false);
    {
        SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 390, 844, SDL_WINDOW_HIDDEN);
        SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        engine::render::Renderer renderer(sdl, {});
        engine::Sprites sprites;
        sprites.Load(engine::Resources(std::filesystem::path(LIFESIM_DATA_DIR)));
        engine::render::WidgetRenderer widgets(renderer, sprites);
        engine::Engine engine;
        engine::widgets::EventSystem events(engine, &widgets);
        engine.SetRenderer([&] {
            renderer.BeginFrame();
            widgets.Draw(engine.GetScenes());
        });
        auto screen = engine::render::testing::BuildWidgetKitScreen(engine.GetScenes().GetActiveScene(),
                                                                    static_cast<int>(state.range(0)));
        engine.Tick(1.0f / 60.0f);
        screen.Scroll->SetVerticalNormalizedPosition(0.5f);
        float x = 20.0f;
        for (auto _ : state) {
            x = x > 370.0f ? 20.0f : x + 7.0f;
            engine.PushPointerEvent({engine::PointerEvent::Kind::Move, x, 800.0f, 0});
            engine.Tick(1.0f / 60.0f);
        }
        engine.SetRenderer({});
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
}
BENCHMARK(BM_WidgetKitFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
