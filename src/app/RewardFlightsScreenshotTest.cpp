/*
 * Runs rewards through the live game and checks both their effect and what reaches the screen.
 * Granted coins are consumed, launched as a flight and caught halfway, then followed until the
 * flight's object is gone. Granted stars go through the task queue to their dialog, whose text and
 * picture are checked. A third test asks the renderer's fonts for the signs used in reward texts.
 * Positions come from the scene in world units with Y growing upwards, so they are flipped before
 * a pixel is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "core/money/Balance.h"
#include "currencies/stars/IStarsProcessor.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "rewards/animation/RewardAnimationLauncher.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/CoinsReward.h"
#include "shell/tasks/TasksQueue.h"
#include "values/BigNumber.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

constexpr const char* CoinsIcon = "Canvas/MainView/TopBar/TopBar/Coins/Icon";
constexpr const char* Layer = "Canvas/AnimationLayer";

// The whole game drawn offscreen, in the main view of a new life.
class RewardFlightsScreenshotTest : public testing::GameScreenshotTest {
protected:
};

// Set LIFESIM_REWARD_FLIGHT_SCREENSHOT=<file.png> to keep the picture.
TEST_F(RewardFlightsScreenshotTest, GrantedCoinsFlyFromTheMiddleOfTheScreenToTheCoinsCounter) {
    // Taken before the grant, so the check below proves that Consume alone credits the full 2500,
    // before any flight is launched.
    const auto balance = Resolve<GameCore::Balance>();
    const ProjectUtils::BigNumber before = balance->Value();
    const RewardSystem::RewardPtr coins =
        std::make_shared<RewardSystem::CoinsReward>(ProjectUtils::BigNumber(2500));
    Resolve<RewardSystem::RewardConsumer>()->Consume(coins);
    EXPECT_EQ(balance->Value(), before + ProjectUtils::BigNumber(2500));

    engine::GameObject* source = m_Game->Find("Canvas/MainView/Content");
    ASSERT_NE(source, nullptr);
    // The second argument is the rectangle the coins start from; the content area stands for the
    // middle of the screen.
    EXPECT_TRUE(Resolve<RewardSystem::RewardAnimationLauncher>()->Launch(coins, &source->GetRectTransform()));
    // Forty ticks catch the coins between start and counter. Far fewer or more would leave them at
    // the start or already landed, and the position checks below would fail.
    m_Game->Tick(40);
    // No tick runs between this picture and the position reads below, so each icon's position
    // matches the pixels.
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_REWARD_FLIGHT_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }

    engine::GameObject* layer = m_Game->Find(Layer);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->GetChildCount(), 1) << "one flight";
    engine::GameObject* flight = layer->GetChild(0);
    const auto counter = m_Game->Find(CoinsIcon)->GetRectTransform().GetWorldPosition();
    const auto middle = source->GetRectTransform().GetWorldPosition();
    int drawn = 0;
    for (int i = 0; i < flight->GetChildCount(); ++i) {
        engine::GameObject* icon = flight->GetChild(i);
        // The flight may hold other children and icons that are switched off; neither says
        // anything about a coin in the air.
        if (!icon->GetName().starts_with("Icon") || !icon->IsActiveInHierarchy()) {
            continue;
        }
        const auto at = icon->GetRectTransform().GetWorldPosition();
        // World Y grows upwards, so the counter has the larger value. The 100 units of slack let a
        // coin be somewhat below the middle and still pass.
        EXPECT_GT(at.Y, middle.Y - 100.0f) << icon->GetName() << " is on its way up";
        EXPECT_LT(at.Y, counter.Y) << icon->GetName() << " has not landed";
        // The coin glyph draws over the scene: its middle is not the background.
        if (!NearColour(PixelAt(*shot, at.X, ScreenHeight - at.Y), Rgba{0xF0, 0xEC, 0xE2, 0xFF}, 16)) {
            ++drawn;
        }
    }
    // Three visible coins are enough, since a coin's middle may happen to show a colour close to
    // the background.
    EXPECT_GE(drawn, 3) << "the coins are drawn in flight";

    // With the 40 ticks before, 130 in all must be enough for the whole flight to finish and clean
    // up after itself.
    m_Game->Tick(90);
    EXPECT_EQ(layer->GetChildCount(), 0) << "every coin landed and the flight is gone";
    EXPECT_FALSE(Resolve<RewardSystem::RewardAnimationLauncher>()->IsAnimating());
}

// The signs of the reward texts are drawn by some font of the chain.
TEST_F(RewardFlightsScreenshotTest, TheRewardTextsSignsHaveAFont) {
    for (const char32_t sign : {U'\uFF04', U'\u2605', U'\u22A1', U'\u2764', U'\u263A', U'\u23F2'}) {
        // A negative index means that no font in the chain has the sign.
        EXPECT_GE(m_Renderer->GetFonts().FindFont(sign), 0) << static_cast<unsigned>(sign);
    }
}

// Set LIFESIM_STARS_DIALOG_SCREENSHOT=<file.png> to keep the picture.
TEST_F(RewardFlightsScreenshotTest, GrantedStarsShowTheStarsDialogWithItsPictureAndCount) {
    Resolve<MetaIntegration::IStarsProcessor>()->ActivateStars("", 3);
    // The main screen reports itself when it shows again; here it stays, so report it.
    Resolve<GameTasks::TasksQueue>()->StartNextTask("Main");
    m_Game->Tick(40);
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_STARS_DIALOG_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }
    const std::string panel = "Canvas/DialogLayer/PopUpLayer/StarsDialogPanel";
    // Asserted first, because the lines below follow pointers found under this panel.
    ASSERT_NE(m_Game->Find(panel), nullptr);
    EXPECT_EQ(m_Game->Find(panel + "/Message")->GetComponent<engine::widgets::Text>()->GetText(),
              "You got 3 stars");
    engine::GameObject* icon = m_Game->Find(panel + "/Icon");
    EXPECT_EQ(icon->GetComponent<engine::widgets::Image>()->GetSprite(), "Icons/Premium/Stars2");
    // Corners 0 and 2 lie opposite each other, so their average is the centre: X values of 100 and
    // 200 give 150.
    const auto corners = icon->GetRectTransform().GetWorldCorners();
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    const float y = ScreenHeight - (corners[0].Y + corners[2].Y) / 2.0f;
    // The colour is the panel behind the icon; finding it at the icon's centre would mean the
    // picture was not drawn.
    EXPECT_FALSE(NearColour(PixelAt(*shot, x, y), Rgba{0xFF, 0xF8, 0xEC, 0xFF}, 16))
        << "the picture is drawn";
}

}  // namespace
}  // namespace app
