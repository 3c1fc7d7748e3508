/*
 * Follows a gift letter from its JSON to the player's balance. The letter is given to the reward
 * holder, the task queue opens the dialog, and the picture is checked before the claim button is
 * pressed. After the claim the coins must be credited almost at once while their flight is still
 * on the screen, and in the end the holder must have nothing left to give.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "core/money/Balance.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "online/server/Letter.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "rewards/mail/RewardHolder.h"
#include "shell/tasks/TasksQueue.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// World Y grows upwards while pixel rows count from the top, so a world Y of 200 is read at row
// 644.
constexpr float ScreenHeight = 844.0f;
constexpr const char* Panel = "Canvas/DialogLayer/PopUpLayer/SupportRewardDialog";

// The whole game drawn offscreen: a letter's rewards in their dialog over the main view.
class SupportRewardScreenshotTest : public testing::GameScreenshotTest {};

// Set LIFESIM_SUPPORT_REWARD_SCREENSHOT=<file.png> to keep the picture.
TEST_F(SupportRewardScreenshotTest, ALettersCoinsAndStarsShowInTheDialogAndTheClaimFliesThem) {
    // The counts are strings inside arrays, the form this letter's rewards are read from; the two
    // entries must become the two rows checked below.
    Resolve<SupportSystem::RewardHolder>()->OnLetter(SupportSystem::Letter::Read(nlohmann::json::parse(
        R"({"m_id":"gift","m_RewardsCollection":{"m_Rewards":[{"m_key":"Coins","m_count":["1000"]},{"m_key":"Stars","m_count":["2"]}]}})")));
    // The main screen reports itself when it shows again; here it stays, so report it.
    Resolve<GameTasks::TasksQueue>()->StartNextTask("Main");
    m_Game->Tick(40);
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_SUPPORT_REWARD_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }
    engine::GameObject* panel = m_Game->Find(Panel);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* rewards = panel->Find("Rewards");
    ASSERT_NE(rewards, nullptr);
    // An assertion rather than an expectation, because the loop below reads a label from each row.
    ASSERT_EQ(rewards->GetChildCount(), 2) << "a row for the coins and one for the stars";
    for (int i = 0; i < rewards->GetChildCount(); ++i) {
        auto* label = rewards->GetChild(i)->GetComponent<engine::widgets::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->GetText().empty()) << i;
    }
    EXPECT_EQ(panel->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(), "A gift for you!");
    // Opposite corners average to the middle of the button, where a pixel in the panel's colour
    // would mean that no button was drawn.
    const auto corners = panel->Find("Claim")->GetRectTransform().GetWorldCorners();
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    const float y = ScreenHeight - (corners[0].Y + corners[2].Y) / 2.0f;
    EXPECT_FALSE(NearColour(PixelAt(*shot, x, y), Rgba{0xFF, 0xF8, 0xEC, 0xFF}, 16)) << "the button is drawn";

    // Read only now, with the dialog already open, so that the difference below comes from the
    // claim alone.
    const auto before = Resolve<GameCore::Balance>()->Value();
    // Fires the button's click event directly, without a tap at a screen position.
    panel->Find("Claim")->GetComponent<engine::widgets::Button>()->OnClick.Invoke();
    m_Game->Tick(2);
    // Two ticks are enough for the credit, so the balance does not wait for the coins to land.
    EXPECT_EQ(Resolve<GameCore::Balance>()->Value(), before + ProjectUtils::BigNumber(1000));
    engine::GameObject* layer = m_Game->Find("Canvas/AnimationLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_GE(layer->GetChildCount(), 1) << "the coins fly to the top bar";
    // Gives the flight and the closing dialog time to finish before the holder is asked whether a
    // reward remains.
    m_Game->Tick(200);
    EXPECT_FALSE(Resolve<SupportSystem::RewardHolder>()->HasReward());
}

}  // namespace
}  // namespace app
