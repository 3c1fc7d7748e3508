#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "collections/welfare/system/CooldownComponent.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "core/loop/CalendarReporter.h"
#include "core/loop/GameLoop.h"
#include "core/money/Balance.h"
#include "core/payments/IncomeComponent.h"
#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/SchedulerGameComponent.h"
#include "engine/widgets/Text.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "minigames/hub/MiniGamesButtonBehaviour.h"
#include "minigames/slots/SlotsInstaller.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/jackpot/BigWinGameComponent.h"
#include "minigames/slots/model/Bet.h"
#include "minigames/slots/model/SpinController.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "ui/alerts/balance/BalanceAlertComponent.h"
#include "ui/alerts/items/ItemsAlertPerformerInstaller.h"
#include "ui/alerts/lifetime/LifeTimeAlertComponent.h"

namespace ProjectUtils {
namespace {

using ProjectUtils::BigNumber;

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

// The button shares the main view's content with the character, its name and the calendar, and
// covers none of them.
TEST_F(MiniGamesFlowTest, TheButtonCoversNothingElseOnTheMainView) {
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    const auto box = button->GetRectTransform().GetWorldCorners();
    engine::GameObject* content = button->GetParent();
    int others = 0;
    for (int i = 0; i < content->GetChildCount(); ++i) {
        engine::GameObject* piece = content->GetChild(i);
        if (piece == button || !piece->IsActiveInHierarchy()) {
            continue;
        }
        ++others;
        const auto other = piece->GetRectTransform().GetWorldCorners();
        const bool apart = box[2].X <= other[0].X || other[2].X <= box[0].X || box[2].Y <= other[0].Y ||
                           other[2].Y <= box[0].Y;
        EXPECT_TRUE(apart) << piece->GetName();
    }
    EXPECT_GE(others, 3);
}

// The slot machine as the whole game composes it: a bet of a tenth of the job's monthly income.
TEST_F(MiniGamesFlowTest, TheSlotMachineSpinsOnTheGamesCoinsAndWritesItsRecords) {
    TakeJob("Job1.1");
    auto coins = Resolve<GameCore::Balance>();
    const BigNumber before = coins->Value();
    auto spins = Resolve<SlotsView::SpinController>();
    EXPECT_EQ(Resolve<SlotsView::Bet>()->CurrentValue(), BigNumber(30));
    Resolve<SlotsIntegration::GuaranteeWinningSteps>()->SetSteps({false});
    ASSERT_TRUE(spins->Start(3, ProjectConfig::SlotsInstaller::SymbolsCount));
    spins->Finish();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(coins->Value(), before - BigNumber(30));

    auto processor = Resolve<SaveSystem::SaveProcessor>();
    processor->Save();
    processor->WaitForWrites();
    const SaveSystem::Json save = SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
    EXPECT_EQ(save.at("SlotsStatistics").at("TotalLoss").at("Value"), 30.0);
    EXPECT_EQ(save.at("Slots").at("ChargesCount"), 3);
    EXPECT_EQ(save.at("MiniGames").at("UnlockedGames"), SaveSystem::Json::array({"Slots"}));
}

// The pot's monthly feed runs among the day components in its place: after the settlement, the
// game timers, the calendar's reporter and the welfare cooldowns, before the warnings.
TEST_F(MiniGamesFlowTest, TheBigWinComponentJoinsTheDayComponentsInItsPlace) {
    std::vector<std::type_index> order;
    for (const auto& component :
         Game->Game->GetContexts().Root().ResolveAll<GameCore::GameLoop::IComponent>()) {
        order.emplace_back(typeid(*component));
    }
    const std::vector<std::type_index> expected{
        typeid(GameCore::IncomeComponent),
        typeid(GameCore::SchedulerGameComponent),
        typeid(GameCore::CalendarReporter),
        typeid(WelfareSystem::CooldownComponent),
        typeid(SlotsIntegration::BigWinGameComponent),
        typeid(GameView::BalanceAlertPerformerInstaller::BalanceAlertComponent),
        typeid(GameView::ItemsAlertPerformerInstaller::AlertComponent),
        typeid(GameView::LifeTimeAlertPerformerInstaller::LifeTimeAlertComponent)};
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace ProjectUtils
