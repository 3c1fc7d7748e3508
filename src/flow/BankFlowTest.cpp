/*
 * Plays the bank in a running game: a tap on the main view's button opens the layer, a cell opens
 * the deposit dialog, sliders set the amounts, and balances, cell texts and the badge are read
 * back. The fixture binds a stepped server clock, passes the intros and the bank lessons, then
 * registers a recorder of reward flights. A tap is followed by SettleFrames ticks before the
 * screen is read. The last test leaves the bank and checks the order of the job list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/items/IInventoryItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/Inventory.h"
#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "economy/bank/Bank.h"
#include "economy/bank/view/BankScreens.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/MainRoad.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SiblingOverlap.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/animation/IAnimationHandler.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "tutorial/stages/TutorialProgress.h"
#include "ui/items/model/Item.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

// Records the animations the launcher starts, in order, so a test can compare the whole sequence
// and not just a number of flights.
class FlightsCounter final : public RewardSystem::IAnimationHandler {
public:
    void OnAnimationStarted(RewardSystem::AnimationName animation) override {
        Started.push_back(static_cast<int>(animation));
    }
    // Kept as plain integers so that an expectation can compare them with a literal list. Nothing
    // clears it, so it holds each flight since the handler was added in SetUp.
    std::vector<int> Started;
};

// The bank from the main screen's button, in the window, on a server clock the test moves.
class BankFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view ButtonPath = "Canvas/MainView/Content/BankButton";

    // The clock has to be in the root context before the game starts, so that whatever resolves
    // IServerTime later gets this one. ServerTime is built by its member initialiser, so it
    // already exists when this hook runs.
    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    // The base comes first because the lessons, the driver and the handler all need a running
    // Game.
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
        // And through the bank's own lessons: the first opens its button.
        Testing::PassBankLessons(Game->Game->GetContexts().Project());
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
        // The launcher is given the address of a fixture member, so TearDown has to take it back
        // before the fixture is destroyed.
        Resolve<RewardSystem::AnimationLauncher>()->AddHandler(&Flights);
    }
    // Undoes SetUp in reverse. Removing the handler still resolves from the game, and Player was
    // built on *Game, so both steps come before the base TearDown.
    void TearDown() override {
        Resolve<RewardSystem::AnimationLauncher>()->RemoveHandler(&Flights);
        Player.reset();
        NewLifeTest::TearDown();
    }

    // Taps the button, lets the screen settle and returns the layer's object. Null means either
    // that the button was not found or that the tap did not lead to the bank, which is how the
    // first test proves the button is shut.
    engine::GameObject* OpenBank() {
        engine::GameObject* button = Game->Find(ButtonPath);
        if (button == nullptr) {
            return nullptr;
        }
        Player->Tap(*button);
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        return Resolve<GameView::LayersManager>()->GetCurrentLayer() == GameView::GameLayer::Bank
                   ? Player->OpenLayerObject()
                   : nullptr;
    }
    // Cells lie two to a row, so index 3 is row 3 / 2 = 1, column 3 % 2 = 1, the right cell of the
    // second row. Nothing is checked for null on the way, so the layer must be open and the index
    // between 0 and 5.
    static engine::GameObject* Cell(engine::GameObject& layer, int index) {
        return layer.Find("List/Content")->GetChild(index / 2)->GetChild(index % 2);
    }
    // Reads the first text at or below the path, so a button's path is enough to get its label.
    // The path must exist under root, as the result of Find is used unchecked.
    static std::string Text(engine::GameObject& root, std::string_view path) {
        return root.Find(path)->GetComponentInChildren<engine::widgets::Text>(true)->GetText();
    }
    // Null when no dialog is on top, so callers assert the result before using the panel.
    BankView::BankDialogBehaviour* Dialog() {
        engine::GameObject* dialog = Player->TopDialog();
        return dialog ? dialog->GetComponent<BankView::BankDialogBehaviour>() : nullptr;
    }

    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::unique_ptr<Testing::PlayerDriver> Player;
    FlightsCounter Flights;
};

// In a life without the tutorial its passed lesson does not count: the button is shut until a
// partner, its lock shows and a tap says why.
TEST_F(BankFlowTest, WithoutTheTutorialTheButtonIsShutUntilAPartner) {
    // SetUp has already passed the bank lessons, so this call is what takes the life out of the
    // tutorial. The tick lets the main view catch up before the lock is read.
    Testing::WithoutTutorial(Game->Game->GetContexts().Project());
    Game->Tick();
    engine::GameObject* lock = Game->Find(std::string(ButtonPath) + "/Lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->IsActiveSelf());
    EXPECT_EQ(OpenBank(), nullptr);
    ASSERT_TRUE(Resolve<GameView::PopUpHintManager>()->IsVisible());
    EXPECT_EQ(Game->Find("Canvas/HintsLayer/PopUpHint")
                  ->GetComponentInChildren<engine::widgets::Text>(true)
                  ->GetText(),
              "Opens once you have a family");
    // The hint is put away and the screen settled before the button is tried again, so the second
    // tap does not start under it.
    Resolve<GameView::PopUpHintManager>()->Hide();
    Game->Tick(Testing::PlayerDriver::SettleFrames);

    // The factory's product is cast to the inventory's own interface. The item goes straight into
    // the inventory with no screen involved, so the Post and Tick below run before the lock is
    // read again.
    Resolve<GameCore::Inventory>()->AddItem(std::dynamic_pointer_cast<const GameCore::IInventoryItem>(
        Resolve<GameCore::IItemsFactory>()->Create("Marital1")));
    Resolve<UpdateDispatcher>()->Post();
    Game->Tick();
    EXPECT_FALSE(lock->IsActiveSelf());
    // A partner brings the notification permission's question first: not now.
    Player->AnswerDialogs([](const std::string&) { return std::string("Decline"); });
    EXPECT_NE(OpenBank(), nullptr);
}

TEST_F(BankFlowTest, TheButtonCoversNothingElseOnTheMainView) {
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    const auto overlap = Testing::SiblingOverlap::Of(*button);
    // Comparing with an empty list, not just its size, makes a failure print the names of what is
    // covered.
    EXPECT_EQ(overlap.Covered, std::vector<std::string>{});
    // Guards the check above: an empty Covered would prove nothing if there were hardly any
    // siblings to compare with.
    EXPECT_GE(overlap.Others, 3);
}

TEST_F(BankFlowTest, TheButtonOpensSixCellsInThreeRows) {
    engine::GameObject* layer = OpenBank();
    ASSERT_NE(layer, nullptr);
    engine::GameObject* content = layer->Find("List/Content");
    // Must hold before the loop, because Cell indexes rows 0 to 2 without checking.
    ASSERT_EQ(content->GetChildCount(), 3);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Cell(*layer, i)->IsActiveInHierarchy());
        EXPECT_EQ(Text(*Cell(*layer, i), "Open"), "Deposit");
    }
    EXPECT_EQ(Text(*Cell(*layer, 3), "Top/Title"), "Deposit for 3 days");
    EXPECT_EQ(Text(*Cell(*layer, 3), "Info/Label"), "+100%");
}

// Coins, stars and tickets go in through the dialog and come back with their profit at the end,
// coins and stars flying to their counters.
TEST_F(BankFlowTest, ADepositOfEveryCurrencyPaysAmountAndProfitAtTheEndWithAFlightEach) {
    auto coins = Resolve<GameCore::Balance>();
    auto stars = Resolve<MetaIntegration::StarsBalance>();
    auto tickets = Resolve<Tickets::TicketsBalance>();
    // The balances are set before the dialog opens because the slider limits checked below depend
    // on them.
    coins->Set(BigNumber(10000));
    stars->Set(4);
    tickets->Set(6);
    engine::GameObject* badge = Game->Find(std::string(ButtonPath) + "/Bank/Marker/Badge");
    ASSERT_NE(badge, nullptr);
    // The baseline for the badge: hidden now, shown once a deposit has ended, hidden again after
    // collecting.
    EXPECT_FALSE(badge->IsActiveInHierarchy()) << "no deposit";
    engine::GameObject* layer = OpenBank();
    ASSERT_NE(layer, nullptr);
    // Index 2 is the left cell of the second row, the one-day deposit.
    Player->Tap(*Cell(*layer, 2)->Find("Open"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    BankView::BankDialogBehaviour* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    engine::GameObject& panel = dialog->GetGameObject();
    EXPECT_EQ(Text(panel, "Title"), "Deposit for 1 day");
    EXPECT_TRUE(panel.Find("Idle")->IsActiveInHierarchy());
    EXPECT_FALSE(panel.Find("Video")->IsActiveInHierarchy());
    // "50%" steps stars and tickets by two.
    auto* starsSlider = panel.Find("Stars/Slider")->GetComponent<engine::widgets::Slider>();
    auto* ticketsSlider = panel.Find("Tickets/Slider")->GetComponent<engine::widgets::Slider>();
    // The limits count steps of two units: 4 stars / 2 = 2 steps and 6 tickets / 2 = 3 steps.
    EXPECT_EQ(starsSlider->GetMaxValue(), 2.0f);
    EXPECT_EQ(ticketsSlider->GetMaxValue(), 3.0f);
    panel.Find("Coins/Slider")->GetComponent<engine::widgets::Slider>()->SetValue(0.5f);
    // The full two steps take all 4 stars, while the single ticket step takes 2 of the 6, which
    // leaves 4.
    starsSlider->SetValue(2.0f);
    ticketsSlider->SetValue(1.0f);
    // Moving the sliders swaps Idle for Video: with nothing chosen the panel offered no video
    // button.
    EXPECT_TRUE(panel.Find("Video")->IsActiveInHierarchy());
    // Reports a watched video directly to the button's behaviour, which skips the choice dialog
    // covered by the next test.
    panel.Find("Video")->GetComponent<BankView::DepositVideoBehaviour>()->Complete(true);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(Player->TopDialog(), nullptr);
    // Half the coin slider puts in 3500 here, so 10000 - 3500 = 6500 remain.
    EXPECT_EQ(coins->Value(), BigNumber(6500));
    EXPECT_EQ(stars->Value(), 0u);
    EXPECT_EQ(tickets->Value(), 4u);
    engine::GameObject* cell = Cell(*layer, 2);
    // The cell shows amount and profit together at 50%: 3500 + 1750 = 5250 coins, 4 + 2 = 6 stars
    // and 2 + 1 = 3 tickets.
    EXPECT_EQ(Text(*cell, "Info/Label"), "+5250 <sprite name=coin>\n+6 ★\n+3 ⊡");
    // The full day is still left after the settling frames, because the server clock moves when
    // the test advances it.
    EXPECT_EQ(Text(*cell, "Open"), "1:00:00:00");

    // 24 * 3600 seconds is exactly the deposit's one day, so this also checks that the end itself
    // counts as ended.
    ServerTime->Advance(24 * 3600);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    Resolve<UpdateDispatcher>()->Post();
    Game->Tick();
    ASSERT_TRUE(cell->Find("Collect")->IsActiveInHierarchy());
    EXPECT_TRUE(cell->Find("Glow")->IsActiveInHierarchy());
    // The main view's badges refresh while it shows.
    Player->CloseLayer();
    EXPECT_TRUE(badge->IsActiveInHierarchy()) << "an ended deposit waits";
    layer = OpenBank();
    ASSERT_NE(layer, nullptr);
    // The layer was closed and opened again, so the cell is looked up afresh and the old pointer
    // is not used.
    cell = Cell(*layer, 2);
    cell->Find("Collect")->GetComponent<BankView::DepositVideoBehaviour>()->Complete(true);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    // The top bar has no tickets counter for a flight to land on, so the tickets only count up.
    EXPECT_EQ(Flights.Started, (std::vector<int>{0, 1}));
    // The payout lands on what was left: 6500 + 5250 = 11750 coins, 0 + 6 = 6 stars and 4 + 3 = 7
    // tickets.
    EXPECT_EQ(coins->Value(), BigNumber(11750));
    EXPECT_EQ(stars->Value(), 6u);
    EXPECT_EQ(tickets->Value(), 7u);
    EXPECT_EQ(Text(*cell, "Open"), "Deposit");
    Player->CloseLayer();
    EXPECT_FALSE(badge->IsActiveInHierarchy()) << "collected";
}

// The deposit's video button asks for a video or tickets; paid with tickets, the deposit opens.
TEST_F(BankFlowTest, TheDepositsVideoButtonOffersTheChoiceAndTicketsOpenTheDeposit) {
    auto coins = Resolve<GameCore::Balance>();
    auto tickets = Resolve<Tickets::TicketsBalance>();
    coins->Set(BigNumber(10000));
    tickets->Set(10);
    engine::GameObject* layer = OpenBank();
    ASSERT_NE(layer, nullptr);
    Player->Tap(*Cell(*layer, 2)->Find("Open"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_NE(Dialog(), nullptr);
    engine::GameObject& panel = Dialog()->GetGameObject();
    // Coins alone are deposited, so any change in the tickets below comes from the price and not
    // from the deposit.
    panel.Find("Coins/Slider")->GetComponent<engine::widgets::Slider>()->SetValue(0.5f);
    // A real tap on the button, unlike Complete(true) above, so the choice dialog comes up over
    // the deposit dialog.
    Player->Tap(*panel.Find("Video"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    engine::GameObject* choice = Player->TopDialog();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->GetName(), "RewardedVideoDialogPanel");
    EXPECT_EQ(Text(*choice, "TicketsButton/Label"), "Pay 3 tickets") << "the bank's price";
    Player->Tap(*choice->Find("TicketsButton"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(Player->TopDialog(), nullptr) << "the choice and the deposit dialog close";
    // The price alone is gone: 10 - 3 = 7. The coins drop to 6500 just as they do after a video.
    EXPECT_EQ(tickets->Value(), 7u);
    EXPECT_EQ(coins->Value(), BigNumber(6500));
    EXPECT_EQ(Text(*Cell(*layer, 2), "Open"), "1:00:00:00");
}

TEST_F(BankFlowTest, TheJobListLeadsWithItsInvestmentCells) {
    ASSERT_TRUE(Player->OpenLayer("Job"));
    auto* list = Player->List();
    ASSERT_NE(list, nullptr);
    // Guards the indexing below and shows that more entries follow the two investment ones.
    ASSERT_GT(list->GetItemsCount(), 3);
    EXPECT_EQ(list->GetItems()[0].Key->Name(), "JobPremiumInvestment");
    EXPECT_EQ(list->GetItems()[1].Key->Name(), "JobInvestment");
    EXPECT_EQ(list->GetItems()[0].Key->Category(), "Investment");
    EXPECT_NE(Player->ShowCell("JobInvestment"), nullptr);
}

}  // namespace
}  // namespace ProjectUtils
