/*
 * Checks the monthly budget panel against the items a new life holds. The items are activated by
 * name while the life is being started, then the panel is opened from the top bar and its rows and
 * total are read as text. A home is added after the panel closes, to show that reopening it brings
 * the rows and the total up to date.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/items/IItemsNameProcessor.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"
#include "shell/scene/layers/LayersManager.h"

namespace GameView {
namespace {

using ProjectUtils::Testing::HeadlessGame;

constexpr const char* Coins = "Canvas/MainView/TopBar/TopBar/Coins";
constexpr const char* Back = "Canvas/LayersBackButton/Button";

// A missing object and an object without a Text both give "?", so a wrong path shows up as a
// failed comparison and not as a crash.
std::string TextAt(const engine::GameObject& root, const std::string& path) {
    const engine::GameObject* object = root.Find(path);
    const auto* text = object != nullptr ? object->GetComponent<engine::widgets::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "?";
}

// The whole game from a new life: a tap on the coins of the top bar opens the month's budget.
TEST(PaymentsPanelGameTest, TheCoinsOpenTheMonthsBudgetOfWhatIsHeld) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    // Held by pointer so that the game can be destroyed at a chosen moment, before the log is
    // switched on again and while the folder still exists.
    auto game = std::make_unique<HeadlessGame>(folder.Path());
    game->Game->Start();
    std::shared_ptr<GameCore::IItemsNameProcessor> names;
    ASSERT_TRUE(game->StartNewLife("Kim", [&game, &names] {
        auto& project = game->Game->GetContexts().Project();
        // The days stand still, so no warning of a month start covers the screen meanwhile.
        project.Resolve<GameSpeedSwitcher>()->SetSpeed(GameSpeed::Zero);
        names = project.Resolve<GameCore::IItemsNameProcessor>();
        names->Activate("Job1.1");
        names->Activate("Food1");
    }));
    auto& project = game->Game->GetContexts().Project();

    auto layers = project.Resolve<LayersManager>();
    game->Tap(Coins);
    ASSERT_EQ(layers->GetCurrentLayer(), GameLayer::Balance);
    game->Tick(20);
    engine::RectTransform* created = layers->GetCreatedLayer(GameLayer::Balance);
    ASSERT_NE(created, nullptr);
    // This reference is used again after the panel is closed and reopened, so the test counts on
    // the layer object being kept and not created anew.
    engine::GameObject& panel = created->GetGameObject();
    EXPECT_EQ(panel.GetName(), "BalanceLayer");
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    ASSERT_EQ(panel.Find("Scroll/Content/Income")->GetChildCount(), 1);
    EXPECT_EQ(TextAt(panel, "Scroll/Content/Income/PaymentItem/Label"), "Dishwasher");
    EXPECT_EQ(TextAt(panel, "Scroll/Content/Income/PaymentItem/Value"), "300");
    EXPECT_EQ(panel.Find("Scroll/Content/Expenses")->GetChildCount(), 1);
    // The job's 300 less the single expense, the food, leaves 270, so the food costs 30 a month.
    EXPECT_EQ(TextAt(panel, "Summary/Total"), "270 a month");

    // Back on the main view a home is taken; the panel shows it when it opens again.
    game->Tap(Back);
    EXPECT_EQ(layers->GetCurrentLayer(), std::nullopt);
    game->Tick(20);
    names->Activate("Accommodation1");
    game->Tick();
    game->Tap(Coins);
    game->Tick(20);
    EXPECT_EQ(layers->GetCurrentLayer(), GameLayer::Balance);
    EXPECT_EQ(panel.Find("Scroll/Content/Expenses")->GetChildCount(), 2);
    // The home is the second expense: 270 less its 50 makes 220.
    EXPECT_EQ(TextAt(panel, "Summary/Total"), "220 a month");

    // Ends the game while the console log is still off, so its shutdown stays quiet too.
    game.reset();
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace GameView
