#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "engine/widgets/Text.h"
#include "flow/testing/MainRoad.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SiblingOverlap.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "meta/vizorado/Vizorado.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "meta/vizorado/screen/VizoradoMultiplierDialogBehaviour.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/layers/LayersManager.h"

namespace ProjectUtils {
namespace {

using ProjectUtils::BigNumber;

// The money machine from the main screen, in the window, on a server clock the test moves.
class VizoradoFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view ButtonPath = "Canvas/MainView/Content/VizoradoButton";

    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    void SetUp() override {
        NewLifeTest::SetUp();
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    engine::GameObject* OpenMachine() {
        engine::GameObject* button = Game->Find(ButtonPath);
        if (button == nullptr) {
            return nullptr;
        }
        Player->Tap(*button);
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        return Resolve<GameView::LayersManager>()->GetCurrentLayer() == GameView::GameLayer::Vizorado
                   ? Player->OpenLayerObject()
                   : nullptr;
    }
    // Its job held and its tickets spent, the machine's layer, or null when it does not open.
    engine::GameObject* OpenWithoutTickets() {
        Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.3");
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        engine::GameObject* layer = OpenMachine();
        auto tickets = Resolve<Tickets::TicketsBalance>();
        tickets->Spend(tickets->Value());
        return layer;
    }
    // Taps a video button and, in the choice that opens, pays with tickets; the names of the
    // dialogs on top after the choice and after the payment.
    std::pair<std::string, std::string> PayWithTickets(engine::GameObject& button) {
        Player->Tap(button);
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        engine::GameObject* choice = Player->TopDialog();
        if (choice == nullptr || choice->Find("TicketsButton") == nullptr) {
            return {choice ? choice->GetName() : "", ""};
        }
        const std::string name = choice->GetName();
        Player->Tap(*choice->Find("TicketsButton"));
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        engine::GameObject* after = Player->TopDialog();
        return {name, after ? after->GetName() : ""};
    }
    // Closes the dialog on top with its close control.
    void CloseTopDialog() {
        Resolve<GameView::DialogManager>()->Close();
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }
    static std::string Text(engine::GameObject& layer, std::string_view path) {
        return layer.Find(path)->GetComponent<engine::widgets::Text>()->GetText();
    }

    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::unique_ptr<Testing::PlayerDriver> Player;
};

TEST_F(VizoradoFlowTest, TheButtonOpensTheMachineOnceItsJobIsHeldThenTapsPayAndAnEmptyMachineRefills) {
    // Without the tutorial the machine waits for its job alone.
    Testing::WithoutTutorial(Game->Game->GetContexts().Project());
    Game->Tick();
    ASSERT_NE(Game->Find(ButtonPath), nullptr);
    ASSERT_NE(Game->Find(std::string(ButtonPath) + "/Icon"), nullptr);
    EXPECT_TRUE(Game->Find(std::string(ButtonPath) + "/Lock")->IsActiveSelf());
    EXPECT_EQ(OpenMachine(), nullptr) << "shut before its job";
    Game->Tick(10);
    ASSERT_TRUE(Resolve<GameView::PopUpHintManager>()->IsVisible()) << "the lock explains itself";
    EXPECT_EQ(Game->Find("Canvas/HintsLayer/PopUpHint")
                  ->GetComponentInChildren<engine::widgets::Text>(true)
                  ->GetText(),
              "The money machine opens when you become Loader");

    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.3");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(Game->Find(std::string(ButtonPath) + "/Lock")->IsActiveSelf());
    engine::GameObject* layer = OpenMachine();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(Text(*layer, "Title"), "Money machine");
    EXPECT_EQ(Text(*layer, "PerClick"), "0.5 per tap");
    EXPECT_EQ(Text(*layer, "Level"), "1 lvl");

    // Half a coin a tap: the first rounds to nothing, the second pays the carried half with its own.
    auto coins = Resolve<GameCore::Balance>();
    auto energy = Resolve<Vizorado::VizoradoEnergy>();
    const BigNumber before = coins->Value();
    Player->Tap(*layer->Find("Machine"));
    Player->Tap(*layer->Find("Machine"));
    EXPECT_EQ(coins->Value(), before + BigNumber(1));
    EXPECT_EQ(energy->GetCurrentEnergy(), 298);

    // The last unit: the countdown of two minutes on the server clock, and no pay meanwhile.
    energy->Reset(1);
    Player->Tap(*layer->Find("Machine"));
    Game->Tick(2);
    EXPECT_EQ(energy->GetCurrentEnergy(), 0);
    EXPECT_TRUE(layer->Find("TimerLayer")->IsActiveInHierarchy());
    EXPECT_EQ(Text(*layer, "TimerLayer/Time"), "02:00");
    const BigNumber empty = coins->Value();
    Player->Tap(*layer->Find("Machine"));
    EXPECT_EQ(coins->Value(), empty);

    // Saved meanwhile, the finish time is what the record keeps.
    auto processor = Resolve<SaveSystem::SaveProcessor>();
    processor->Save();
    processor->WaitForWrites();
    const SaveSystem::Json save = SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
    EXPECT_EQ(save.at("Vizorado").at("CurrentEnergy"), 0);
    EXPECT_EQ(save.at("Vizorado").at("CooldownFinishTime"), ServerTime->GetCurrentTimeStamp() + 120);

    ServerTime->Advance(120.0);
    Game->Tick(90);
    EXPECT_EQ(energy->GetCurrentEnergy(), 300);
    EXPECT_FALSE(layer->Find("TimerLayer")->IsActiveInHierarchy());
    EXPECT_FALSE(Resolve<Vizorado::Vizorado>()->GetTimer().IsStarted());
}

// Until videos exist the upgrade and the refill are paid with their tickets; short of them the
// machine stays as it is and says so.
// The upgrade and the refill offer a video or their tickets; short of tickets the choice leads to
// buying some and nothing is granted.
TEST_F(VizoradoFlowTest, TheUpgradeAndTheRefillOfferAVideoOrTheirTicketsAndGrantNothingShortOfThem) {
    engine::GameObject* layer = OpenWithoutTickets();
    ASSERT_NE(layer, nullptr);
    auto tickets = Resolve<Tickets::TicketsBalance>();
    EXPECT_EQ(Text(*layer, "Controls/Upgrade/Price"), "1") << "the coins of a full machine, 150, in tickets";

    EXPECT_EQ(PayWithTickets(*layer->Find("Controls/Upgrade")),
              (std::pair<std::string, std::string>{"RewardedVideoDialogPanel", "BuyTicketsDialogPanel"}));
    EXPECT_EQ(Text(*layer, "Level"), "1 lvl");
    EXPECT_EQ(Text(*layer, "PerClick"), "0.5 per tap");
    CloseTopDialog();
    CloseTopDialog();
    ASSERT_EQ(Player->TopDialog(), nullptr);

    tickets->Add(3);
    const std::string rise = Text(*layer, "Controls/Upgrade/Amount");
    EXPECT_EQ(PayWithTickets(*layer->Find("Controls/Upgrade")),
              (std::pair<std::string, std::string>{"RewardedVideoDialogPanel", ""}));
    EXPECT_EQ(tickets->Value(), 2u);
    EXPECT_EQ(Text(*layer, "Level"), "2 lvl");
    EXPECT_EQ(rise, "+0.25") << "the least rise, with a loader's pay";
    EXPECT_EQ(Text(*layer, "PerClick"), "0.75 per tap");

    // The refill: two minutes left cost four tickets at thirty seconds a ticket.
    auto energy = Resolve<Vizorado::VizoradoEnergy>();
    energy->Reset(1);
    Player->Tap(*layer->Find("Machine"));
    Game->Tick(2);
    ASSERT_TRUE(layer->Find("TimerLayer")->IsActiveInHierarchy());
    EXPECT_EQ(Text(*layer, "TimerLayer/SpeedUp/Price"), "4");
    EXPECT_EQ(
        PayWithTickets(*layer->Find("TimerLayer/SpeedUp")),
        (std::pair<std::string, std::string>{"SpeedUpRewardedVideoDialogPanel", "BuyTicketsDialogPanel"}));
    EXPECT_EQ(energy->GetCurrentEnergy(), 0) << "two tickets are not enough";
    EXPECT_EQ(tickets->Value(), 2u);
    CloseTopDialog();
    CloseTopDialog();
    ServerTime->Advance(60.0);
    Game->Tick(2);
    EXPECT_EQ(Text(*layer, "TimerLayer/SpeedUp/Price"), "2") << "the price follows the time left";
    EXPECT_EQ(PayWithTickets(*layer->Find("TimerLayer/SpeedUp")),
              (std::pair<std::string, std::string>{"SpeedUpRewardedVideoDialogPanel", ""}));
    EXPECT_EQ(tickets->Value(), 0u);
    EXPECT_EQ(energy->GetCurrentEnergy(), 300);
    EXPECT_FALSE(layer->Find("TimerLayer")->IsActiveInHierarchy());
    EXPECT_FALSE(Resolve<Vizorado::Vizorado>()->GetTimer().IsStarted());
}

// The x2 offer's start offers a video or its ticket; short of the ticket nothing starts.
TEST_F(VizoradoFlowTest, TheX2TicketDoublesTheTapsForThirtySecondsOfServerTime) {
    engine::GameObject* layer = OpenWithoutTickets();
    ASSERT_NE(layer, nullptr);
    auto tickets = Resolve<Tickets::TicketsBalance>();
    EXPECT_FALSE(layer->Find("Controls/X2/Timer")->IsActiveInHierarchy());

    Player->Tap(*layer->Find("Controls/X2"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    auto dialogs = Resolve<GameView::DialogManager>();
    ASSERT_TRUE(dialogs->IsOpened());
    auto* offer = Game->Find("Canvas")->GetComponentInChildren<VizoradoMultiplierDialogBehaviour>();
    ASSERT_NE(offer, nullptr);
    engine::GameObject& dialog = offer->GetGameObject();
    EXPECT_EQ(Text(dialog, "Duration"), "00:30");
    EXPECT_EQ(Text(dialog, "Start/Price"), "1");

    EXPECT_EQ(PayWithTickets(*dialog.Find("Start")),
              (std::pair<std::string, std::string>{"RewardedVideoDialogPanel", "BuyTicketsDialogPanel"}));
    EXPECT_EQ(Text(*layer, "PerClick"), "0.5 per tap") << "no ticket, no x2";
    CloseTopDialog();
    CloseTopDialog();
    EXPECT_EQ(Player->TopDialog(), &dialog) << "the offer stays";

    tickets->Add(1);
    PayWithTickets(*dialog.Find("Start"));
    EXPECT_EQ(tickets->Value(), 0u);
    EXPECT_FALSE(dialogs->IsOpened()) << "the offer closes once the x2 runs";
    EXPECT_TRUE(layer->Find("Controls/X2/Timer")->IsActiveInHierarchy());
    EXPECT_EQ(Text(*layer, "Controls/X2/Timer"), "00:30");
    EXPECT_EQ(Text(*layer, "PerClick"), "1 per tap");

    // Half a coin a tap pays nothing, then the carried coin twice over, for thirty seconds.
    auto coins = Resolve<GameCore::Balance>();
    const auto paid = [&] {
        const BigNumber before = coins->Value();
        Player->Tap(*layer->Find("Machine"));
        return (coins->Value() - before).ToDouble();
    };
    EXPECT_EQ(paid(), 0.0);
    EXPECT_EQ(paid(), 2.0);
    ServerTime->Advance(29.0);
    Game->Tick(90);
    EXPECT_EQ(Text(*layer, "Controls/X2/Timer"), "00:01");
    EXPECT_EQ(paid(), 0.0);
    EXPECT_EQ(paid(), 2.0);
    ServerTime->Advance(1.0);
    Game->Tick(90);
    EXPECT_FALSE(layer->Find("Controls/X2/Timer")->IsActiveInHierarchy());
    EXPECT_EQ(Text(*layer, "PerClick"), "0.5 per tap");
    EXPECT_EQ(paid(), 0.0);
    EXPECT_EQ(paid(), 1.0) << "single again";
}

// The button shares the main view's content with the character, the mini-games' button and the
// screen's other controls, and covers none of them.
TEST_F(VizoradoFlowTest, TheButtonCoversNothingElseOnTheMainView) {
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    const auto overlap = Testing::SiblingOverlap::Of(*button);
    EXPECT_EQ(overlap.Covered, std::vector<std::string>{});
    EXPECT_GE(overlap.Others, 4);
}

}  // namespace
}  // namespace ProjectUtils
