// A hidden 390 x 844 window of SDL's offscreen driver with the software renderer, the game's fonts
// and sprites: the frames the benches time are drawn and presented as the game's window does.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"

namespace bench {

class OffscreenWindow {
public:
    OffscreenWindow() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        m_Window = SDL_CreateWindow("bench", 0, 0, 390, 844, SDL_WINDOW_HIDDEN);
        m_Sdl = m_Window != nullptr ? SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (m_Sdl == nullptr) {
            throw std::runtime_error(SDL_GetError());
        }
        Renderer = std::make_unique<engine::render::Renderer>(m_Sdl, engine::render::Renderer::Options{});
        Sprites.Load(engine::Resources(std::filesystem::path(LIFESIM_DATA_DIR)));
        Widgets = std::make_unique<engine::render::WidgetRenderer>(*Renderer, Sprites);
    }
    ~OffscreenWindow() {
        Widgets.reset();
        Renderer.reset();
        SDL_DestroyRenderer(m_Sdl);
        SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    // Every frame of engine draws its scenes here; the engine must be gone or drawing elsewhere
    // before this is.
    void DrawFrames(engine::Engine& engine) {
        engine.SetRenderer([this, &engine] {
            Renderer->BeginFrame();
            Widgets->Draw(engine.GetScenes());
            Renderer->EndFrame();
        });
    }

    // What the host does after each frame; SDL's software renderer draws its queue here.
    void Present() { SDL_RenderPresent(m_Sdl); }

    std::unique_ptr<engine::render::Renderer> Renderer;
    engine::Sprites Sprites;
    std::unique_ptr<engine::render::WidgetRenderer> Widgets;

private:
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Sdl = nullptr;
};

}  // namespace bench
