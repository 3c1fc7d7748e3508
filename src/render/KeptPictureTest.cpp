/*
 * Compares a renderer that keeps its last picture with a second one that draws the same scene
 * whole, pixel by pixel. BuildStill lays out a scene with different kinds of drawn content, and
 * each Change alters one thing. Frame ticks the engine and reads the first renderer;
 * ReferenceFrame draws the scene as that tick left it, so it has to come after Frame. The
 * renderer's counters tell whether a frame was reused, drawn in part or drawn whole, which the
 * pixels alone cannot show.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/SortingGroup.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Text.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "render/testing/Wedge.h"
#include "render/testing/WidgetKitScreen.h"

namespace engine::render {
namespace {

using testing::AddImage;
using testing::PlaceTopLeft;
using testing::Stretch;
using testing::Wedge;

// The objects a case changes.
struct Still {
    // None of these are owned: they point into the scene given to BuildStill and are good only
    // while its objects live.
    GameObject* Box = nullptr;
    widgets::Image* BoxImage = nullptr;
    widgets::Text* Label = nullptr;
    widgets::Image* Icon = nullptr;
    GameObject* Inner = nullptr;
    widgets::CanvasGroup* Group = nullptr;
    GameObject* Back = nullptr;
    SortingGroup* Lower = nullptr;
    GameObject* Under = nullptr;
    GameObject* Panel = nullptr;
    Wedge* Triangle = nullptr;
    widgets::Image* Spot = nullptr;
    widgets::Image* Shade = nullptr;
};

// The order of creation is part of the scene: later siblings are drawn over earlier ones, so Veil
// has to follow Spot, and Shade has to come last to cover everything.
Still BuildStill(Scene& scene) {
    Still still;
    GameObject* root = scene.CreateObject("Canvas");
    Stretch(*root);
    AddImage(*root, "", {240, 236, 226, 255});
    still.Box = root->CreateChild("Box");
    PlaceTopLeft(*still.Box, 20, 20, 120, 60);
    still.BoxImage = AddImage(*still.Box, "", {200, 40, 40, 255});
    GameObject* label = root->CreateChild("Label");
    PlaceTopLeft(*label, 20, 100, 300, 40);
    still.Label = label->AddComponent<widgets::Text>();
    still.Label->SetText("Day 1");
    still.Label->SetFontSize(24);
    still.Label->SetColour({20, 20, 20, 255});
    GameObject* icon = root->CreateChild("Icon");
    PlaceTopLeft(*icon, 200, 20, 80, 60);
    still.Icon = AddImage(*icon, "button");
    GameObject* wedge = root->CreateChild("Wedge");
    PlaceTopLeft(*wedge, 240, 520, 120, 80);
    still.Triangle = wedge->AddComponent<Wedge>();
    still.Triangle->SetColour({200, 40, 140, 255});
    GameObject* panel = still.Panel = root->CreateChild("Panel");
    PlaceTopLeft(*panel, 20, 160, 200, 100);
    AddImage(*panel, "", {30, 60, 200, 255});
    panel->AddComponent<widgets::Mask>();
    still.Inner = panel->CreateChild("Inner");
    // Starts at 150 in a panel 200 wide and is 100 wide itself, so the mask cuts off its right
    // half.
    PlaceTopLeft(*still.Inner, 150, 20, 100, 40);
    AddImage(*still.Inner, "", {250, 200, 0, 255});
    GameObject* faded = root->CreateChild("Faded");
    PlaceTopLeft(*faded, 20, 300, 150, 60);
    still.Group = faded->AddComponent<widgets::CanvasGroup>();
    AddImage(*faded, "", {0, 160, 80, 255});
    GameObject* pair = root->CreateChild("Pair");
    PlaceTopLeft(*pair, 20, 400, 200, 100);
    still.Back = pair->CreateChild("Back");
    // Back and Front overlap in a 60 by 60 square (x 60 to 120, y 20 to 80). Without an overlap, a
    // change of sorting order would leave the pixels as they were.
    PlaceTopLeft(*still.Back, 0, 0, 120, 80);
    AddImage(*still.Back, "", {120, 0, 160, 255});
    still.Lower = still.Back->AddComponent<SortingGroup>();
    GameObject* front = pair->CreateChild("Front");
    PlaceTopLeft(*front, 60, 20, 120, 80);
    AddImage(*front, "", {0, 200, 200, 255});
    front->AddComponent<SortingGroup>()->SetSortingOrder(1);
    GameObject* plain = root->CreateChild("Plain");
    PlaceTopLeft(*plain, 240, 400, 140, 100);
    still.Under = plain->CreateChild("Under");
    // Overlaps Over in an area 40 by 60, so moving it to the last sibling shows. This pair has no
    // SortingGroup and depends on sibling order alone.
    PlaceTopLeft(*still.Under, 0, 0, 80, 80);
    AddImage(*still.Under, "", {160, 80, 0, 255});
    GameObject* over = plain->CreateChild("Over");
    PlaceTopLeft(*over, 40, 20, 80, 80);
    AddImage(*over, "", {80, 80, 80, 255});
    // A small spot under a large translucent veil: drawing the spot again must blend the veil over
    // it as the whole drawing does.
    GameObject* spot = root->CreateChild("Spot");
    PlaceTopLeft(*spot, 30, 620, 10, 10);
    still.Spot = AddImage(*spot, "", {250, 250, 250, 255});
    GameObject* veil = root->CreateChild("Veil");
    PlaceTopLeft(*veil, 10, 600, 200, 200);
    AddImage(*veil, "", {10, 20, 90, 77});
    GameObject* shade = root->CreateChild("Shade");
    Stretch(*shade);
    // Covers the canvas but is fully transparent until ShadeShown raises its alpha to 128.
    still.Shade = AddImage(*shade, "", {0, 0, 0, 0});
    return still;
}

struct Change {
    const char* Name;
    std::function<void(Still&, Renderer&)> Apply;
    // Drawn again only where it changed, not whole.
    bool Part = true;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.Name;
}

// A kept picture against a renderer that draws every frame whole: after any change to what is
// drawn, the next frame must show it exactly as a whole drawing does.
class KeptPictureTest : public testing::OffscreenWidgetTest, public ::testing::WithParamInterface<Change> {
protected:
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        m_Renderer->SetKeepsPicture(true);
        m_RefWindow = SDL_CreateWindow("reference", 0, 0, 390, 844, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_RefWindow, nullptr) << SDL_GetError();
        m_RefSdl = SDL_CreateRenderer(m_RefWindow, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(m_RefSdl, nullptr) << SDL_GetError();
        // SetKeepsPicture is not called on this one, so it can serve as the measure.
        m_Reference = std::make_unique<Renderer>(m_RefSdl, Renderer::Options{});
        m_RefWidgets = std::make_unique<WidgetRenderer>(*m_Reference, m_Sprites);
        m_Still = BuildStill(m_Engine.GetScenes().GetActiveScene());
    }
    void TearDown() override {
        // Taken down in reverse: the widget renderer was built on m_Reference, and m_Reference on
        // m_RefSdl, so each goes before what it was given. The base, whose sprites the widget
        // renderer was given, goes last.
        m_RefWidgets.reset();
        m_Reference.reset();
        SDL_DestroyRenderer(m_RefSdl);
        SDL_DestroyWindow(m_RefWindow);
        OffscreenWidgetTest::TearDown();
    }

    SurfacePtr Frame() {
        m_Engine.Tick(1.0f / 60.0f);
        return m_Renderer->ReadPixels();
    }
    SurfacePtr ReferenceFrame() {
        // Copied each time, or CanvasResized would compare a canvas 400 wide with one of the old
        // width.
        m_Reference->SetCanvasSize(m_Renderer->GetCanvasSize());
        m_Reference->BeginFrame();
        m_RefWidgets->Draw(m_Engine.GetScenes());
        m_Reference->EndFrame();
        return m_Reference->ReadPixels();
    }
    // Rows are compared one by one because the pitch may include padding after the pixels, and
    // padding is not part of the picture. The 4 takes both surfaces to have four bytes a pixel.
    static bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
        if (a.w != b.w || a.h != b.h) {
            return false;
        }
        for (int y = 0; y < a.h; ++y) {
            if (std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch,
                            static_cast<const char*>(b.pixels) + y * b.pitch,
                            static_cast<std::size_t>(a.w) * 4) != 0) {
                return false;
            }
        }
        return true;
    }

    SDL_Window* m_RefWindow = nullptr;
    SDL_Renderer* m_RefSdl = nullptr;
    std::unique_ptr<Renderer> m_Reference;
    std::unique_ptr<WidgetRenderer> m_RefWidgets;
    Still m_Still;
};

TEST_P(KeptPictureTest, NextFrameShowsTheChangeAsAWholeDrawingDoes) {
    SurfacePtr first = Frame();
    // Both renderers have to agree before the change, otherwise a later mismatch would say nothing
    // about it.
    ASSERT_TRUE(SamePixels(*first, *ReferenceFrame()));
    const std::int64_t reused = m_Renderer->GetReusedFrameCount();
    SurfacePtr still = Frame();
    EXPECT_EQ(m_Renderer->GetReusedFrameCount(), reused + 1) << "a frame that drew the same was drawn again";
    EXPECT_TRUE(SamePixels(*still, *first));

    const std::int64_t parts = m_Renderer->GetPartlyDrawnFrameCount();
    GetParam().Apply(m_Still, *m_Renderer);
    SurfacePtr changed = Frame();
    // Still reused + 1: the earlier unchanged frame is in the count, and the changed frame must
    // not add to it.
    EXPECT_EQ(m_Renderer->GetReusedFrameCount(), reused + 1) << "the kept picture hid the change";
    EXPECT_EQ(m_Renderer->GetPartlyDrawnFrameCount(), parts + (GetParam().Part ? 1 : 0));
    // Catches a change with no visible effect, for which the comparison with the reference would
    // pass without testing anything.
    EXPECT_FALSE(SamePixels(*changed, *first)) << "the change should show";
    EXPECT_TRUE(SamePixels(*changed, *ReferenceFrame()));
    // And the changed picture is kept in turn (layout may settle in the frame after the change).
    Frame();
    SurfacePtr after = Frame();
    // Not an exact count, because the frame just before may or may not have been a reused one.
    EXPECT_GT(m_Renderer->GetReusedFrameCount(), reused + 1);
    EXPECT_TRUE(SamePixels(*after, *changed));
}

// Each entry changes one thing, some by the smallest step, such as green 40 to 41 or alpha 255 to
// 254, so a comparison that left out or rounded that value would fail here. Hidden, ImageDisabled,
// ShadeShown and CanvasResized expect a whole drawing. The names become test names, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachDrawnProperty, KeptPictureTest,
    ::testing::
        Values(Change{"Moved",
                      [](Still& s, Renderer&) {
                          // The box was placed at 20, 20, so this moves it 4 to the right: the
                          // strip it leaves must be drawn again along with its new place.
                          s.Box->GetRectTransform().SetAnchoredPosition({24, -20});
                      }},
               Change{"Resized",
                      [](Still& s, Renderer&) {
                          s.Box->GetRectTransform().SetSizeDelta({121, 60});
                      }},
               Change{"Hidden", [](Still& s, Renderer&) { s.Box->SetActive(false); }, false},
               Change{"ImageDisabled", [](Still& s, Renderer&) { s.BoxImage->SetEnabled(false); }, false},
               Change{"Recoloured",
                      [](Still& s, Renderer&) {
                          s.BoxImage->SetColour({200, 41, 40, 255});
                      }},
               Change{"Tinted",
                      [](Still& s, Renderer&) {
                          s.BoxImage->SetTint({250, 250, 250, 255});
                      }},
               Change{"Faded",
                      [](Still& s, Renderer&) {
                          s.BoxImage->SetColour({200, 40, 40, 254});
                      }},
               Change{"TextChanged", [](Still& s, Renderer&) { s.Label->SetText("Day 2"); }},
               Change{"TextRecoloured",
                      [](Still& s, Renderer&) {
                          s.Label->SetColour({20, 20, 120, 255});
                      }},
               Change{"TextResized", [](Still& s, Renderer&) { s.Label->SetFontSize(25); }},
               Change{"SpriteChanged", [](Still& s, Renderer&) { s.Icon->SetSprite("bar_fill"); }},
               Change{"MaskedContentMoved",
                      [](Still& s, Renderer&) {
                          s.Inner->GetRectTransform().SetAnchoredPosition({140, -20});
                      }},
               Change{"MaskMoved",
                      [](Still& s, Renderer&) {
                          s.Panel->GetRectTransform().SetAnchoredPosition({23, -161});
                      }},
               Change{"MaskShrunk",
                      [](Still& s, Renderer&) {
                          // At 170 wide the panel leaves only 20 of Inner's width showing, down
                          // from 50.
                          s.Panel->GetRectTransform().SetSizeDelta({170, 97});
                      }},
               Change{"TrianglesRecoloured",
                      [](Still& s, Renderer&) {
                          s.Triangle->SetColour({200, 40, 141, 255});
                      }},
               Change{"GroupFaded", [](Still& s, Renderer&) { s.Group->SetAlpha(0.5f); }},
               Change{"SortingOrderChanged", [](Still& s, Renderer&) { s.Lower->SetSortingOrder(2); }},
               Change{"SiblingsReordered", [](Still& s, Renderer&) { s.Under->SetAsLastSibling(); }},
               Change{"ShadeShown",
                      [](Still& s, Renderer&) {
                          s.Shade->SetColour({0, 0, 0, 128});
                      },
                      false},
               Change{"SpotUnderVeilRecoloured",
                      [](Still& s, Renderer&) { s.Spot->SetColour({250, 10, 10, 255}); }},
               Change{
                   "CanvasResized",
                   [](Still&, Renderer& r) {
                       r.SetCanvasSize({400.0f, 844.0f});
                   },
                   false}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.Name); });

// A change of how texts are drawn (the languages' forms of the ideographs they share) shows in the
// next frame, where the fonts draw them differently.
TEST_F(KeptPictureTest, LanguageChangeShowsAtOnce) {
    m_Still.Label->SetText("直 骨");
    // Coming back to zh-Hans at the end checks that a language used earlier gets its own forms
    // again and not those of ko.
    for (const char* language : {"zh-Hans", "ja", "ko", "zh-Hans"}) {
        // Draws in the previous language first, so the switch happens with a kept picture at hand.
        Frame();
        m_Renderer->SetTextLanguage(language);
        m_Reference->SetTextLanguage(language);
        SurfacePtr changed = Frame();
        EXPECT_TRUE(SamePixels(*changed, *ReferenceFrame())) << language;
    }
}

// A lost picture (the renderer's textures were reset) is drawn again, not shown.
TEST_F(KeptPictureTest, ForgottenPictureIsDrawnAgain) {
    Frame();
    Frame();
    // The scene is not touched after the first two frames, so only ForgetPicture can keep the next
    // one from being reused.
    const std::int64_t reused = m_Renderer->GetReusedFrameCount();
    m_Renderer->ForgetPicture();
    Frame();
    EXPECT_EQ(m_Renderer->GetReusedFrameCount(), reused);
}

}  // namespace
}  // namespace engine::render
