/*
 * Plays a new life with the game drawn offscreen, taps through the daily bonus and the rating
 * dialog, and checks both the objects' state and the pixels. The fixture wires the game to the
 * offscreen renderer: each drawn frame goes through the callback set in SetUp, and ReadPixels then
 * fetches the last picture. Taps only take effect as frames are ticked, so every tap is followed
 * by ticks before a result is read. Time moves by the fake clock, which the tests advance
 * themselves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/money/Balance.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/UpdateDispatcher.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "rewards/bonuses/buttons/DailyBonusBehaviour.h"
#include "rewards/bonuses/buttons/TimedBonusButtonChangeAnimationBehaviour.h"
#include "rewards/bonuses/rateus/RateUsController.h"
#include "shell/tasks/TaskDialogManager.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"
#include "values/BigNumber.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// World corners count Y up from the bottom and pixels count down from the top, so a row is
// ScreenHeight minus Y.
constexpr float ScreenHeight = 844.0f;
constexpr const char* Layer = "Canvas/AnimationLayer";

// The whole game drawn offscreen in a new life, on a server clock the test holds.
class BonusesScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        Game = std::make_unique<ProjectUtils::Testing::HeadlessGame>(Folder.Path());
        // Bound before Start, so that whatever asks for the time during start-up already gets the
        // clock the test holds.
        Game->Game->GetContexts().Root().Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        // The callback uses the fixture's renderer and widgets through this, so it must not
        // outlive them; TearDown clears it first.
        Game->Engine().SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(Game->Engine().GetScenes());
        });
        Game->Game->Start();
        ASSERT_TRUE(Game->StartNewLife("Kim"));
        Game->Tick(30);
    }
    // The order matters: the draw callback goes first, then the game, and last the base fixture
    // with the renderer they drew through.
    void TearDown() override {
        Game->Engine().SetRenderer({});
        Game.reset();
        OffscreenWidgetTest::TearDown();
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }
    // Taps the middle of the object, found from two opposite corners: (100, 200) and (180, 240)
    // give (140, 220). Pointer events take world coordinates, so Y is not turned over here. Press
    // and release are both queued before the single tick that handles them.
    void TapOn(engine::GameObject& object) {
        const auto corners = object.GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Game->Tick();
    }

    platform::testing::TempFolder Folder;
    // Shared with the game, so moving it here changes the time the game sees.
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1767225600, true);
    std::unique_ptr<ProjectUtils::Testing::HeadlessGame> Game;
};

// Set LIFESIM_DAILY_BONUS_SCREENSHOT=<file.png> to keep the picture.
TEST_F(BonusesScreenshotTest, ADayAfterTheLadderStartedTheDailyButtonGlowsAndItsDialogPaysTheFirstStep) {
    // The extra second puts the time clearly past the full day instead of on its edge.
    Clock->Advance(24h + 1s);
    // The daily face of the buttons' flip, held on top.
    auto* flip = Game->Find("Canvas/MainView/Content")
                     ->GetComponentInChildren<TimedBonusSystem::TimedBonusButtonChangeAnimationBehaviour>();
    ASSERT_NE(flip, nullptr);
    flip->SetState(0, true);
    // The clock jumped without a frame passing, so an update is posted by hand and ten frames
    // follow before the picture is read.
    Resolve<ProjectUtils::UpdateDispatcher>()->Post();
    Game->Tick(10);
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_DAILY_BONUS_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }
    engine::GameObject* content = Game->Find("Canvas/MainView/Content");
    ASSERT_NE(content, nullptr);
    auto* daily = content->GetComponentInChildren<TimedBonusSystem::DailyBonusBehaviour>();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->Glow->IsActiveInHierarchy());
    EXPECT_EQ(daily->Label->GetText(), "Collect");
    // The glow's rim shows round the face, in its gold.
    const auto corners = daily->Holder->GetRectTransform().GetWorldCorners();
    const float rimX = (corners[0].X + corners[2].X) / 2.0f;
    // Corner 2 is the upper one, so this is three pixels above the holder's top edge: with the top
    // at Y 300 the edge is row 544 and the sample row 541.
    const float rimY = ScreenHeight - corners[2].Y - 3.0f;
    EXPECT_TRUE(NearColour(PixelAt(*shot, rimX, rimY), Rgba{0xFF, 0xD5, 0x4F, 0xFF}, 70))
        << "the glow is drawn above the button";

    const auto balance = Resolve<GameCore::Balance>();
    // Taken before the dialog is opened, so that the payment is checked as a difference, whatever
    // a new life starts with.
    const ProjectUtils::BigNumber before = balance->Value();
    TapOn(*daily->Holder->Find("Face"));
    Game->Tick(30);
    engine::GameObject* dialog = Game->Find("Canvas/DialogLayer/PopUpLayer/DailyBonusDialogPanel");
    ASSERT_NE(dialog, nullptr);
    auto dialogShot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_DAILY_BONUS_DIALOG_SCREENSHOT")) {
        engine::render::SavePng(*dialogShot, out);
    }
    // The third day's booster carries its information button; the fifth day's coins none, on the
    // same cell colour.
    const auto infoSpot = [&](const char* cell) {
        const auto info = dialog->Find(std::string(cell) + "/Info")->GetRectTransform().GetWorldCorners();
        return PixelAt(*dialogShot, (info[0].X + info[2].X) / 2.0f,
                       ScreenHeight - (info[0].Y + info[2].Y) / 2.0f);
    };
    ASSERT_TRUE(dialog->Find("Day3/Info")->IsActiveInHierarchy());
    ASSERT_FALSE(dialog->Find("Day5/Info")->IsActiveInHierarchy());
    EXPECT_FALSE(NearColour(infoSpot("Day3"), infoSpot("Day5"), 30)) << "the button is drawn on its cell";
    TapOn(*dialog->Find("Collect"));
    // The money is already in the balance one tick after the tap, while the coins are still on
    // their way across the animation layer.
    EXPECT_EQ(balance->Value(), before + ProjectUtils::BigNumber(5000));
    engine::GameObject* layer = Game->Find(Layer);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetChildCount(), 1) << "the coins fly to the top bar";
    Game->Tick(10);
    EXPECT_FALSE(daily->Glow->IsActiveInHierarchy());
    EXPECT_NE(daily->Label->GetText().find("Daily bonus in"), std::string::npos) << daily->Label->GetText();
}

// The rating's five stars are drawn, lit up to the one tapped and faint after it. Set
// LIFESIM_RATE_US_SCREENSHOT=<file.png> to keep the picture.
TEST_F(BonusesScreenshotTest, TheRatingsStarsAreDrawnAndLightUpToTheTappedOne) {
    Resolve<GameTasks::TaskDialogManager>()->Open("RateUs");
    Game->Tick(30);
    // Looked up by its component, so the test does not depend on where under the canvas the dialog
    // was placed.
    auto* controller = Game->Find("Canvas")->GetComponentInChildren<DialogPanel::RateUs::RateUsController>();
    ASSERT_NE(controller, nullptr);
    engine::GameObject* dialog = &controller->GetGameObject();
    // The stars are on the second page, which is reached by answering yes on the first.
    TapOn(*dialog->Find("RateUs1/Yes"));
    Game->Tick(5);
    TapOn(*dialog->Find("RateUs2/Stars/Star3"));
    Game->Tick(5);
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_RATE_US_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }
    // Gold ink, and any ink at all, within a star's square.
    const auto ink = [&](int star, bool gold) {
        const auto c =
            dialog->Find("RateUs2/Stars/Star" + std::to_string(star))->GetRectTransform().GetWorldCorners();
        int count = 0;
        for (float y = ScreenHeight - c[2].Y; y < ScreenHeight - c[0].Y; y += 1.0f) {
            for (float x = c[0].X; x < c[2].X; x += 1.0f) {
                const Rgba p = PixelAt(*shot, x, y);
                const bool golden = p.R > 200 && p.G > 140 && p.B < 110;
                count += gold ? golden : (!golden && p.B < 215);
            }
        }
        return count;
    };
    // With the third star tapped, one to three must be mostly gold. Four and five may have a few
    // goldish pixels but need other ink too, so a star that is missing altogether fails the test.
    for (int star = 1; star <= 5; ++star) {
        SCOPED_TRACE(star);
        if (star <= 3) {
            EXPECT_GT(ink(star, true), 200) << "lit";
        } else {
            EXPECT_LT(ink(star, true), 20) << "not lit";
            EXPECT_GT(ink(star, false), 100) << "but drawn";
        }
    }
}

}  // namespace
}  // namespace app
