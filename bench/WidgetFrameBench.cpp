// One frame of the widget kit screen: pointer input, layout, updates and drawing into an
// offscreen window with SDL's software renderer, presented. The growth curve of a long list: rows
// as objects (every row exists, the frame grows with them) against a lazy list (only the rows in
// view exist, the frame stays flat).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "render/WidgetRenderer.h"
#include "render/testing/WidgetKitScreen.h"
#include "util/ui/IItemsFactory.h"
#include "util/ui/LazyListBehaviour.h"

namespace {

using engine::render::testing::WidgetKitScreen;

// The offscreen window, its renderer and the engine that draws into it.
struct Window {
    // Builds from the bottom up: SDL video, window, SDL renderer, then the wrappers that take
    // them. Both hints come before the calls they affect, as SDL picks its video driver when the
    // video subsystem starts.
    Window() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The software framebuffer: exact pixels, no GL driver.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        engine::Log::SetConsoleEnabled(false);
        SdlWindow = SDL_CreateWindow("bench", 0, 0, 390, 844, SDL_WINDOW_HIDDEN);
        Sdl = SDL_CreateRenderer(SdlWindow, -1, SDL_RENDERER_SOFTWARE);
        Renderer = std::make_unique<engine::render::Renderer>(Sdl, engine::render::Renderer::Options{});
        Sprites.Load(engine::Resources(std::filesystem::path(LIFESIM_DATA_DIR)));
        Widgets = std::make_unique<engine::render::WidgetRenderer>(*Renderer, Sprites);
        Events = std::make_unique<engine::widgets::EventSystem>(Engine, Widgets.get());
        // The callback captures this, so the Window must stay at one address while the callback is
        // set. It draws but does not present; Frame does that after the tick.
        Engine.SetRenderer([this] {
            Renderer->BeginFrame();
            Widgets->Draw(Engine.GetScenes());
            Renderer->EndFrame();
        });
    }
    // Takes things down in reverse. The draw callback goes first because it uses Renderer and
    // Widgets, and the wrappers go before the SDL renderer and window beneath them. Engine is a
    // plain member, so it outlives this body and is still there when Events is reset.
    ~Window() {
        Engine.SetRenderer({});
        Events.reset();
        Widgets.reset();
        Renderer.reset();
        SDL_DestroyRenderer(Sdl);
        SDL_DestroyWindow(SdlWindow);
        // SDL counts subsystem starts, so this balances the constructor's SDL_InitSubSystem and
        // lets each benchmark run open its own Window.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The step is a fixed sixtieth of a second however long the frame really took, so a slow
    // machine simulates the same motion as a fast one.
    void Frame() {
        Engine.Tick(1.0f / 60.0f);
        SDL_RenderPresent(Sdl);
    }

    SDL_Window* SdlWindow = nullptr;
    SDL_Renderer* Sdl = nullptr;
    std::unique_ptr<engine::render::Renderer> Renderer;
    engine::Sprites Sprites;
    std::unique_ptr<engine::render::WidgetRenderer> Widgets;
    engine::Engine Engine;
    std::unique_ptr<engine::widgets::EventSystem> Events;
};

void BM_WidgetKitFrame(benchmark::State& state) {
    Window window;
    auto screen = engine::render::testing::BuildWidgetKitScreen(window.Engine.GetScenes().GetActiveScene(),
                                                                static_cast<int>(state.range(0)));
    // An untimed frame takes the first-time costs before the list is scrolled to its middle.
    window.Frame();
    screen.Scroll->SetVerticalNormalizedPosition(0.5f);
    float x = 20.0f;
    bench::FrameTimes times;
    for (auto _ : state) {
        times.Start();
        // Sweeps the pointer from 20 to 377 in steps of 7, then starts again at 20: 370 is not
        // above the limit, so one more step is made. The move is queued before the tick, inside
        // the timed span.
        x = x > 370.0f ? 20.0f : x + 7.0f;
        window.Engine.PushPointerEvent({engine::PointerEvent::Kind::Move, x, 800.0f, 0});
        window.Frame();
        times.Stop(state);
    }
    times.Report(state);
}
// Rows as objects.
BENCHMARK(BM_WidgetKitFrame)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond)->UseManualTime();

using Key = std::size_t;

// Builds a row for a key, which is its index in the list. The scene is held by reference and must
// outlive the factory.
class Rows final : public ProjectUtils::IItemsFactory<Key> {
public:
    explicit Rows(engine::Scene& scene) : m_Scene(scene) {}
    float GetHeight(const Key&) override { return WidgetKitScreen::RowHeight; }
    engine::GameObject* Create(const Key& key, float width) override {
        engine::GameObject* row = m_Scene.CreateObject("Row" + std::to_string(key));
        row->GetRectTransform().SetSizeDelta({width, WidgetKitScreen::RowHeight});
        // The shade follows the key, not the order of creation, so row 7 is odd-coloured whenever
        // it is built.
        engine::render::testing::AddImage(*row, "rounded",
                                          key % 2 == 0 ? WidgetKitScreen::EvenRow : WidgetKitScreen::OddRow);
        return row;
    }
    bool Release(engine::GameObject*, const Key&) override { return false; }

private:
    engine::Scene& m_Scene;
};

// A lazy list of that many rows, scrolled halfway and moving a little every frame.
void BM_LazyListFrame(benchmark::State& state) {
    using namespace engine::render::testing;
    Window window;
    engine::Scene& scene = window.Engine.GetScenes().GetActiveScene();
    engine::GameObject* root = scene.CreateObject("Canvas");
    Stretch(*root);
    AddImage(*root, "", WidgetKitScreen::Background);
    engine::GameObject* view = root->CreateChild("List");
    // In the 390-wide window this leaves 15 on either side. The height of 640 is used again below
    // to find the middle.
    PlaceTopLeft(*view, 15.0f, 100.0f, 360.0f, 640.0f);
    AddImage(*view, "");
    view->AddComponent<engine::widgets::Mask>();
    auto* scroll = view->AddComponent<engine::widgets::ScrollRect>();
    scroll->SetHorizontal(false);
    engine::GameObject* content = view->CreateChild("Content");
    Stretch(*content);
    scroll->SetContent(&content->GetRectTransform());
    auto* list = view->AddComponent<ProjectUtils::LazyListBehaviour<Key>>();
    list->SetScroll(scroll);
    list->SetFactory(std::make_shared<Rows>(scene));
    std::vector<Key> keys(static_cast<std::size_t>(state.range(0)));
    // Keys run from 0 to one less than the row count; 100 rows give 0 to 99, with 50 passed as the
    // halfway index.
    std::iota(keys.begin(), keys.end(), Key{0});
    list->SetItems(keys, static_cast<int>(keys.size() / 2));
    window.Frame();
    // Half of the scrollable distance: a content height of 6640 gives 3000.
    const float halfway = (list->GetContentHeight() - 640.0f) / 2.0f;
    float offset = 0.0f;
    bench::FrameTimes times;
    for (auto _ : state) {
        times.Start();
        // Runs 3, 6 and so on to 402, then back to 0. The furthest position stays within the list
        // if the content is at least 1444 high.
        offset = offset > 400.0f ? 0.0f : offset + 3.0f;
        list->SetScrollOffset(halfway + offset);
        window.Frame();
        times.Stop(state);
    }
    times.Report(state);
}
// The counts 100 and 1000 match those of the rows as objects, so the two curves can be compared
// there.
BENCHMARK(BM_LazyListFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
