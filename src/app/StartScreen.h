#pragma once

#include <string_view>

#include "engine/Rect.h"
#include "engine/resources/Rgba.h"
#include "render/Renderer.h"

namespace app {

// What the window shows until the game's first screen exists: the product name over a panel
// with a loading bar and a short status line. Laid out on the 390 x 844 canvas.
struct StartScreen {
    static constexpr engine::Rgba BackgroundColour{0x2E, 0x5E, 0xAA, 0xFF};
    static constexpr engine::Rgba TitleColour{0xFF, 0xFF, 0xFF, 0xFF};
    static constexpr engine::Rgba PanelColour{0xFF, 0xF8, 0xEC, 0xFF};
    static constexpr engine::Rgba StatusColour{0x4A, 0x4A, 0x4A, 0xFF};
    static constexpr engine::Rgba BarBackgroundColour{0xD9, 0xD4, 0xCC, 0xFF};
    static constexpr engine::Rgba BarFillColour{0x4C, 0xAF, 0x50, 0xFF};

    static constexpr int TitleSize = 36;
    static constexpr int StatusSize = 18;
    static constexpr float PanelRadius = 18.0f;
    static constexpr float BarRadius = 10.0f;
    // The title is centred in this band.
    static constexpr engine::Rect TitleArea{0.0f, 540.0f, 390.0f, 80.0f};
    static constexpr engine::Rect PanelRect{45.0f, 352.0f, 300.0f, 140.0f};
    // The status line sits in the panel's upper part, the bar in its lower part.
    static constexpr float StatusBaseline = 448.0f;
    static constexpr engine::Rect BarRect{75.0f, 372.0f, 240.0f, 20.0f};

    static constexpr std::string_view DefaultStatus = "Starting\u2026";

    // progress is the filled fraction of the bar, 0..1.
    static void Draw(engine::render::Renderer& renderer, std::string_view title, std::string_view status,
                     float progress);
};

}  // namespace app
