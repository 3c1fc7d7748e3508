#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/items/IItemsProcessor.h"
#include "engine/widgets/Text.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "minigames/hub/MiniGamesButtonBehaviour.h"
#include "shell/hints/PopUpHint.h"
#include "shell/scene/LayersManager.h"

namespace ProjectUtils {
namespace {

// The mini-games from the main screen, in the window: the hub's button, the hub and its cards.
class MiniGamesFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view ButtonPath = "Canvas/MainView/Content/MiniGamesButton";

    void SetUp() override {
        NewLifeTest::SetUp();
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    static bool Shows(engine::GameObject& object, std::string_view look) {
        return object.Find(look)->IsActiveInHierarchy();
    }
    // The pop-up hint's text once the tap has shown it, empty while it is hidden.
    std::string Hint() {
        Game->Tick(10);
        if (!Resolve<GameView::PopUpHintManager>()->IsVisible()) {
            return {};
        }
        return Game->Find("Canvas/HintsLayer/PopUpHint")
            ->GetComponentInChildren<engine::widgets::Text>(true)
            ->GetText();
    }
    void TakeJob(std::string_view job) {
        ASSERT_TRUE(Player->OpenLayer("Job"));
        ASSERT_TRUE(Player->TapTake(job)) << job;
        Player->CloseLayer();
    }

    std::unique_ptr<Testing::PlayerDriver> Player;
};

TEST_F(MiniGamesFlowTest, TheButtonIsLockedUntilTheFirstJobThenTheHubShowsEachGameByItsJob) {
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Shows(*button, "Locked"));
    EXPECT_FALSE(Shows(*button, "Unlocked"));
    EXPECT_EQ(button->Find("Label")->GetComponent<engine::widgets::Text>()->GetText(), "Mini-games");
    Player->Tap(*button);
    EXPECT_EQ(Hint(), "Opens when you become Dishwasher");
    EXPECT_FALSE(Resolve<GameView::LayersManager>()->GetCurrentLayer()) << "the hub stays shut";

    TakeJob("Job1.1");
    button = Game->Find(ButtonPath);
    EXPECT_TRUE(Shows(*button, "Unlocked"));
    EXPECT_FALSE(Shows(*button, "Locked"));
    Player->Tap(*button);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::MiniGames);
    engine::GameObject* hub = Player->OpenLayerObject();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(), "Mini-games");
    for (const auto& game : MiniGames::MiniGamesButtonBehaviour::Settings()) {
        engine::GameObject* card = hub->Find("Games/" + std::string(game.Name));
        ASSERT_NE(card, nullptr) << game.Name;
        EXPECT_EQ(Shows(*card, "Unlocked"), game.Name == "Slots") << game.Name;
        EXPECT_EQ(Shows(*card, "Locked"), game.Name != "Slots") << game.Name;
    }
    EXPECT_EQ(hub->Find("Games/Slots/Label")->GetComponent<engine::widgets::Text>()->GetText(),
              "Slot machine");
    EXPECT_EQ(
        hub->Find("Games/TwoCardsCoins/Locked/Message")->GetComponent<engine::widgets::Text>()->GetText(),
        "Opens when you become Junior clerk");
    Player->Tap(*hub->Find("Games/GuessCardStars"));
    EXPECT_EQ(Hint(), "Opens when you become Legend of business");
    EXPECT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::MiniGames);

    // A better job, granted through the core, opens more of them.
    Player->CloseLayer();
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    Player->Tap(*Game->Find(ButtonPath));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    hub = Player->OpenLayerObject();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(Shows(*hub->Find("Games/TwoCardsCoins"), "Unlocked"));
    EXPECT_TRUE(Shows(*hub->Find("Games/TwoCardsTickets"), "Locked"));
}

}  // namespace
}  // namespace ProjectUtils
