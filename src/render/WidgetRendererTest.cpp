#include "render/WidgetRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/widgets/ColourBlock.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/IMeshModifier.h"
#include "engine/widgets/SelectionState.h"
#include "engine/widgets/UIVertex.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "render/testing/Wedge.h"
#include "render/testing/WidgetKitScreen.h"

namespace engine::render {
namespace {

using testing::BuildWidgetKitScreen;
using testing::Wedge;
using testing::WidgetKitScreen;

Rgba At(SDL_Surface& s, Vector2 canvas) {
    int x = static_cast<int>(canvas.X);
    int y = s.h - 1 - static_cast<int>(canvas.Y);
    const auto* p = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance;
}

// Where a point is, from the canvas's top-left corner as the screen is laid out.
Vector2 FromTop(float x, float y) {
    return {x, Engine::ReferenceCanvasSize.Y - y};
}

// Blends the vertex colours from dark at the bottom to light at the top.
class TwoToneMesh final : public Behaviour, public widgets::IMeshModifier {
public:
    void ModifyMesh(widgets::Mesh& mesh) override {
        std::vector<widgets::UIVertex> stream = mesh.GetTriangleStream();
        float low = stream.front().Position.Y, high = low;
        for (const widgets::UIVertex& v : stream) {
            low = std::min(low, v.Position.Y);
            high = std::max(high, v.Position.Y);
        }
        for (widgets::UIVertex& v : stream) {
            auto level = static_cast<std::uint8_t>(10.0f + 240.0f * (v.Position.Y - low) / (high - low));
            v.Colour = {level, level, level, 255};
        }
        mesh.SetTriangleStream(stream);
    }
};

class WidgetRendererTest : public testing::OffscreenWidgetTest {};

TEST_F(WidgetRendererTest, KitScreenShowsEveryWidgetWhereItBelongs) {
    WidgetKitScreen screen = BuildWidgetKitScreen(m_Engine.GetScenes().GetActiveScene(), 1000);
    // Below the list: a rounded panel recoloured by a mesh modifier, and a graphic of its own mesh.
    GameObject* panel = screen.Root->CreateChild("GradientPanel");
    testing::PlaceTopLeft(*panel, 15.0f, 806.0f, 200.0f, 34.0f);
    testing::AddImage(*panel, "button")->SetRaycastTarget(false);
    panel->AddComponent<TwoToneMesh>();
    GameObject* wedge = screen.Root->CreateChild("Wedge");
    testing::PlaceTopLeft(*wedge, 235.0f, 806.0f, 100.0f, 34.0f);
    wedge->AddComponent<Wedge>()->SetColour({200, 40, 40, 255});
    m_Engine.Tick(1.0f / 60.0f);
    screen.Scroll->SetVerticalNormalizedPosition(0.5f);
    // Button 1 hovered by the mouse, button 2 held down by a finger.
    m_Engine.PushPointerEvent({PointerEvent::Kind::Move, 150.0f, 844.0f - 45.0f, 0});
    m_Engine.PushPointerEvent({PointerEvent::Kind::Down, 245.0f, 844.0f - 45.0f, 1});
    m_Engine.Tick(1.0f / 60.0f);

    ASSERT_EQ(screen.Buttons[1]->GetCurrentState(), widgets::SelectionState::Highlighted);
    ASSERT_EQ(screen.Buttons[2]->GetCurrentState(), widgets::SelectionState::Pressed);
    ASSERT_EQ(screen.Buttons[3]->GetCurrentState(), widgets::SelectionState::Disabled);
    auto pixels = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_KIT_SCREENSHOT")) {
        SavePng(*pixels, out);
    }

    Rgba button = m_Sprites.Get("button").Colour;
    widgets::ColourBlock tints;
    EXPECT_TRUE(Near(At(*pixels, FromTop(55, 30)), button));
    EXPECT_TRUE(Near(At(*pixels, FromTop(150, 30)), widgets::Multiply(button, tints.Highlighted)));
    EXPECT_TRUE(Near(At(*pixels, FromTop(245, 30)), widgets::Multiply(button, tints.Pressed)));
    Rgba disabled = At(*pixels, FromTop(340, 30));
    EXPECT_FALSE(Near(disabled, button, 20));
    EXPECT_FALSE(Near(disabled, WidgetKitScreen::Background, 20));

    // Half the slider is filled.
    EXPECT_TRUE(Near(At(*pixels, FromTop(120, 205)), m_Sprites.Get("bar_fill").Colour));
    EXPECT_TRUE(Near(At(*pixels, FromTop(270, 205)), m_Sprites.Get("bar_background").Colour));

    // The middle toggle is on: its check shows; the others show their background.
    EXPECT_TRUE(Near(At(*pixels, FromTop(195, 260)), button));
    EXPECT_TRUE(Near(At(*pixels, FromTop(65, 260)), m_Sprites.Get("bar_background").Colour));

    // Halfway down 1000 rows of 40 in a view of 500: 19750 units scrolled, row 493 at the top.
    EXPECT_EQ(screen.Scroll->GetContent()->GetRect().Height, 40000.0f);
    EXPECT_TRUE(Near(At(*pixels, FromTop(370, 305)), WidgetKitScreen::OddRow));
    EXPECT_TRUE(Near(At(*pixels, FromTop(370, 345)), WidgetKitScreen::EvenRow));
    // Rows below the view are clipped away.
    EXPECT_TRUE(Near(At(*pixels, FromTop(370, 820)), WidgetKitScreen::Background));

    // The modifier's colours replace the sprite's, blended from the dark bottom to the light top.
    Rgba upper = At(*pixels, FromTop(115, 810));
    Rgba lower = At(*pixels, FromTop(115, 836));
    EXPECT_GT(upper.R, lower.R + 100);
    EXPECT_FALSE(Near(At(*pixels, FromTop(115, 823)), button, 20));
    // The rounded corner stays uncovered.
    EXPECT_TRUE(Near(At(*pixels, FromTop(16, 807)), WidgetKitScreen::Background));
    // The wedge fills its lower-left half only.
    EXPECT_TRUE(Near(At(*pixels, FromTop(245, 836)), Rgba{200, 40, 40, 255}));
    EXPECT_TRUE(Near(At(*pixels, FromTop(330, 810)), WidgetKitScreen::Background));

    // The styled line drew something, and the emoji brought colours no text has.
    int colourful = 0;
    int inked = 0;
    for (float x = 15; x < 375; x += 1.0f) {
        for (float y = 92; y < 125; y += 1.0f) {
            Rgba p = At(*pixels, FromTop(x, y));
            inked += !Near(p, WidgetKitScreen::Background, 10);
            colourful += std::abs(p.R - p.B) > 80 && p.G > 100 && p.R > 150 && p.B < 120;
        }
    }
    EXPECT_GT(inked, 200);
    if (m_Renderer->HasEmojiFont()) {
        EXPECT_GT(colourful, 20);
    }
}

}  // namespace
}  // namespace engine::render
