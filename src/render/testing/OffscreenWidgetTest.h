#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/EventSystem.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"

namespace engine::render::testing {

// A pixel of an RGBA32 read-back, measured from the top-left corner.
inline Rgba PixelAt(const SDL_Surface& s, float xFromLeft, float yFromTop) {
    const auto* p = static_cast<const std::uint8_t*>(s.pixels) + static_cast<int>(yFromTop) * s.pitch +
                    static_cast<int>(xFromLeft) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The same colour within a few steps per channel, alpha not compared.
inline bool NearColour(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance;
}

// A test that draws the engine's scenes into a hidden 390 x 844 window through SDL's offscreen
// driver and software renderer: exact pixels, no GL driver. Test binaries define LIFESIM_DATA_DIR.
class OffscreenWidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        Log::SetConsoleEnabled(false);
        m_Window = SDL_CreateWindow("offscreen", 0, 0, 390, 844, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();
        m_Sdl = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(m_Sdl, nullptr) << SDL_GetError();
        m_Renderer = std::make_unique<Renderer>(m_Sdl, Renderer::Options{});
        ASSERT_TRUE(m_Sprites.Load(Resources(std::filesystem::path(LIFESIM_DATA_DIR))));
        m_Widgets = std::make_unique<WidgetRenderer>(*m_Renderer, m_Sprites);
        m_Events = std::make_unique<widgets::EventSystem>(m_Engine, m_Widgets.get());
        m_Engine.SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(m_Engine.GetScenes());
            m_Renderer->EndFrame();
        });
    }
    void TearDown() override {
        m_Engine.SetRenderer({});
        m_Events.reset();
        m_Widgets.reset();
        m_Renderer.reset();
        SDL_DestroyRenderer(m_Sdl);
        SDL_DestroyWindow(m_Window);
        Log::SetConsoleEnabled(true);
    }

    Engine m_Engine;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Sdl = nullptr;
    std::unique_ptr<Renderer> m_Renderer;
    Sprites m_Sprites;
    std::unique_ptr<WidgetRenderer> m_Widgets;
    std::unique_ptr<widgets::EventSystem> m_Events;
};

}  // namespace engine::render::testing
