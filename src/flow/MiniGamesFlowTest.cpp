/*
 * Plays the mini-games inside the complete game: the hub's button and its cards, the slot machine,
 * and the pot that grows with the coins spent. Taps go through the player driver, while resolved
 * services set up the draws and confirm balances, the running spin and the open layer. The slot
 * tests queue the outcome of a spin before starting it, because the result is drawn at the start
 * and the reels only show it afterwards. Two further tests check how the game is put together,
 * namely the order of the day components and the spending that reaches the pot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "analytics/game/StatisticsGameComponent.h"
#include "collections/welfare/system/CooldownComponent.h"
#include "collections/welfare/system/Library.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "core/loop/CalendarReporter.h"
#include "core/loop/GameLoop.h"
#include "core/money/Balance.h"
#include "core/payments/IncomeComponent.h"
#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/SchedulerGameComponent.h"
#include "core/welfare/services/IServiceActivator.h"
#include "economy/install/BusinessInstaller.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SiblingOverlap.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "minigames/hub/MiniGamesButtonBehaviour.h"
#include "minigames/slots/SlotsInstaller.h"
#include "minigames/slots/doubling/SlotsRewardModificationBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/jackpot/BigWinGameComponent.h"
#include "minigames/slots/model/Bet.h"
#include "minigames/slots/model/SpinController.h"
#include "minigames/slots/reels/SlotsBehaviour.h"
#include "minigames/slots/reels/TapeBehaviour.h"
#include "minigames/slots/screen/SpinBehaviour.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/WinPosSpinsReward.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "store/activation/StoreItemsManager.h"
#include "store/offers/OfferTriggerHandlers.h"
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

    // The lessons and the first intros are both passed before a test begins, so that neither comes
    // between a tap and its result. Player follows the base set-up because it is built on the
    // running Game.
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    // Player refers to the game and is released before the base class ends it.
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    // The named look must exist under the object, since Find's result is used directly.
    static bool Shows(engine::GameObject& object, std::string_view look) {
        return object.Find(look)->IsActiveInHierarchy();
    }
    // The pop-up hint's text once the tap has shown it, empty while it is hidden.
    std::string Hint() {
        // The ten frames let the pop-up appear after a tap. They also advance everything else, so
        // reading a hint is not free of effects.
        Game->Tick(10);
        if (!Resolve<GameView::PopUpHintManager>()->IsVisible()) {
            return {};
        }
        return Game->Find("Canvas/HintsLayer/PopUpHint")
            ->GetComponentInChildren<engine::widgets::Text>(true)
            ->GetText();
    }
    // Takes the job through the job layer as a player would, and closes the layer so that the main
    // screen can be tapped again. A failed ASSERT returns to the test, which then goes on.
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
    // No layer is open at all, which the empty optional stands for.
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
    // Goes through the game's own settings, so a mini-game added there needs a card of the same
    // name under Games. With the first job only the slots are open, and a card must show exactly
    // one of its two looks.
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
    // A locked card answers with a hint and leaves the hub open, as the layer check below
    // confirms.
    Player->Tap(*hub->Find("Games/GuessCardStars"));
    EXPECT_EQ(Hint(), "Opens when you become Legend of business");
    EXPECT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::MiniGames);

    // A better job, granted through the core, opens more of them.
    Player->CloseLayer();
    // The hub had to be closed first, because its button is on the main screen. The hub object is
    // then fetched again after it has been reopened.
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    Player->Tap(*Game->Find(ButtonPath));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    hub = Player->OpenLayerObject();
    ASSERT_NE(hub, nullptr);
    // The second job opens one game and not all of the rest: the neighbouring card still has to be
    // locked.
    EXPECT_TRUE(Shows(*hub->Find("Games/TwoCardsCoins"), "Unlocked"));
    EXPECT_TRUE(Shows(*hub->Find("Games/TwoCardsTickets"), "Locked"));
}

// The button shares the main view's content with the character, its name and the calendar, and
// covers none of them.
TEST_F(MiniGamesFlowTest, TheButtonCoversNothingElseOnTheMainView) {
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    const auto overlap = Testing::SiblingOverlap::Of(*button);
    EXPECT_EQ(overlap.Covered, std::vector<std::string>{});
    // Without enough siblings to compare with, the empty list above would pass for nothing.
    EXPECT_GE(overlap.Others, 3);
}

// Guaranteed spins granted as a reward join the slot machine's queue, behind those already there.
TEST_F(MiniGamesFlowTest, GuaranteedSpinRewardsJoinTheSlotMachinesQueue) {
    auto steps = Resolve<SlotsIntegration::GuaranteeWinningSteps>();
    // Starts the queue with one losing spin. Three more from the reward make 4, and as the next
    // one is still not winning, the reward went to the end and not to the front.
    steps->SetSteps({false});
    Resolve<RewardSystem::RewardConsumer>()->Consume(RewardSystem::WinPosSpinsReward(3));
    EXPECT_EQ(steps->Count(), 4U);
    EXPECT_FALSE(steps->IsNextStepWinning()) << "the queued spin stays first";
}

// The slot machine as the whole game composes it: a bet of a tenth of the job's monthly income.
TEST_F(MiniGamesFlowTest, TheSlotMachineSpinsOnTheGamesCoinsAndWritesItsRecords) {
    TakeJob("Job1.1");
    auto coins = Resolve<GameCore::Balance>();
    const BigNumber before = coins->Value();
    auto spins = Resolve<SlotsView::SpinController>();
    // A bet of 30 as a tenth of the income means that this job brings in 300 a month.
    EXPECT_EQ(Resolve<SlotsView::Bet>()->CurrentValue(), BigNumber(30));
    // A queued loss makes the outcome certain, so the balance must fall by exactly the bet.
    Resolve<SlotsIntegration::GuaranteeWinningSteps>()->SetSteps({false});
    ASSERT_TRUE(spins->Start(3, ProjectConfig::SlotsInstaller::SymbolsCount));
    // The spin is started and finished on the controller itself, with no slot layer open, so
    // payment and records must not depend on the reels.
    spins->Finish();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(coins->Value(), before - BigNumber(30));

    auto processor = Resolve<SaveSystem::SaveProcessor>();
    processor->Save();
    // The files may be read only after the pending writes are done. They are then loaded through a
    // storage object of their own, so the check sees what is on disk and not what is in memory.
    processor->WaitForWrites();
    const SaveSystem::Json save = SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
    EXPECT_EQ(save.at("SlotsStatistics").at("TotalLoss").at("Value"), 30.0);
    EXPECT_EQ(save.at("Slots").at("ChargesCount"), 3);
    EXPECT_EQ(save.at("MiniGames").at("UnlockedGames"), SaveSystem::Json::array({"Slots"}));
}

// From the hub's card to the slot layer: a spin runs the reels to the drawn line and pays it, a
// second press cuts it short, leaving mid-spin settles it.
TEST_F(MiniGamesFlowTest, TheSlotsCardOpensTheMachineWhoseReelsStopOnTheDrawnLineAndPay) {
    TakeJob("Job1.1");
    Player->Tap(*Game->Find(ButtonPath));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    Player->Tap(*Player->OpenLayerObject()->Find("Games/Slots"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Slots);
    engine::GameObject* layer = Player->OpenLayerObject();
    ASSERT_NE(layer, nullptr);
    auto text = [layer](std::string_view path) {
        return layer->Find(path)->GetComponent<engine::widgets::Text>()->GetText();
    };
    EXPECT_EQ(text("Spin/Label"), "Spin");
    EXPECT_EQ(text("BetPanel/Value"), "30");
    auto* slots = layer->Find("Machine")->GetComponent<SlotsView::SlotsBehaviour>();
    // The loops over the reels further down rely on there being three of them.
    ASSERT_EQ(slots->GetSlotsCount(), 3u);
    ASSERT_EQ(slots->GetSymbolsCount(), 9u);

    auto coins = Resolve<GameCore::Balance>();
    auto spins = Resolve<SlotsView::SpinController>();
    // The queued win fixes that the spin pays, not what it pays, so the checks below have to allow
    // for rewards other than coins.
    Resolve<SlotsIntegration::GuaranteeWinningSteps>()->SetSteps({true});
    const BigNumber before = coins->Value();
    Player->Tap(*layer->Find("Spin"));
    ASSERT_TRUE(spins->IsRunning());
    // The line is copied and the reward held while the spin is running, because both are compared
    // with the screen after it has been settled.
    const SlotsView::SpinSymbols drawn = *spins->Symbols();
    const auto reward = spins->GetReward();
    ASSERT_NE(reward, nullptr) << "a guaranteed spin wins";
    EXPECT_EQ(coins->Value(), before - BigNumber(30)) << "the stake is taken as the reels start";
    EXPECT_EQ(text("Spin/Label"), "Stop");
    // The reels must still be turning after one second and have stopped after two and a half.
    Game->Tick(60);
    EXPECT_TRUE(slots->IsAnimating());
    Game->Tick(90);
    EXPECT_FALSE(slots->IsAnimating());
    for (std::size_t i = 0; i < 3; ++i) {
        const SlotsView::TapeBehaviour* reel = slots->Tapes[i];
        // The drawn symbol is converted to the reel's own index first; the two numberings must not
        // be compared directly.
        EXPECT_EQ(reel->GetAnimation()->GetPointedSymbolIndex(), reel->ConvertSymbol(drawn[i])) << i;
    }
    // A small coin win comes with the doubled-win offer; taking it pays it as it is.
    if (auto dialogs = Resolve<GameView::DialogManager>(); dialogs->IsOpened()) {
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        // Found by its component, so the test fails here if some other dialog is the one that is
        // open.
        auto* offer = Game->Find("Canvas")
                          ->GetComponentInChildren<SlotsIntegration::SlotsRewardModificationBehaviour>();
        ASSERT_NE(offer, nullptr);
        Player->Tap(*offer->GetGameObject().Find("Take"));
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }
    EXPECT_FALSE(spins->IsRunning());
    EXPECT_TRUE(layer->Find("WinPanel")->IsActiveSelf());
    EXPECT_FALSE(layer->Find("BetPanel")->IsActiveSelf());
    // Coins are checked only when the reward is a coin win. For example, 1,000 coins with a stake
    // of 30 and a win of 90 end at 1,060, and the panel reads "+90", in whole digits without
    // separators.
    if (const auto* won = dynamic_cast<const SlotsView::CoinsReward*>(reward.get())) {
        EXPECT_EQ(coins->Value(), before - BigNumber(30) + won->Value());
        EXPECT_EQ(text("WinPanel/Reward"),
                  "+" + std::to_string(static_cast<long long>(won->Value().ToDouble())));
    }
    EXPECT_EQ(text("Spin/Label"), "Spin");
    // Ninety frames are one and a half seconds, just past the time the win is shown, so the bet
    // panel is back.
    Game->Tick(90);
    EXPECT_TRUE(layer->Find("BetPanel")->IsActiveSelf()) << "the win shows for 1.25 s";
    EXPECT_FALSE(layer->Find("WinPanel")->IsActiveSelf());

    // Stop: every reel slides to its symbol within 0.1 s; a further press does nothing.
    Resolve<SlotsIntegration::GuaranteeWinningSteps>()->SetSteps({false});
    // This spin is queued as a loss, so neither a win panel nor an offer comes between it and the
    // next one.
    Player->Tap(*layer->Find("Spin"));
    ASSERT_TRUE(spins->IsRunning());
    const SlotsView::SpinSymbols stopped = *spins->Symbols();
    // Twenty frames in, the reels are well short of their normal stop, so the second tap on the
    // same button has something to cut short.
    Game->Tick(20);
    Player->Tap(*layer->Find("Spin"));
    EXPECT_TRUE(layer->GetComponent<SlotsView::SpinBehaviour>()->IsForceStopped());
    Player->Tap(*layer->Find("Spin"));
    // Six frames are the 0.1 s the reels have for sliding to their places. The third tap must
    // neither delay this nor start another spin.
    Game->Tick(6);
    EXPECT_FALSE(slots->IsAnimating());
    EXPECT_FALSE(spins->IsRunning());
    for (std::size_t i = 0; i < 3; ++i) {
        const SlotsView::TapeBehaviour* reel = slots->Tapes[i];
        // Stopping early changes only the movement: the reels have to end on the symbols drawn at
        // the start.
        EXPECT_EQ(reel->GetAnimation()->GetPointedSymbolIndex(), reel->ConvertSymbol(stopped[i])) << i;
    }

    // Leaving mid-spin: the stake stays taken and the next visit starts with the start bet.
    Player->Tap(*layer->Find("BetPanel/Increase"));
    EXPECT_EQ(text("BetPanel/Value"), "60");
    // Read after the bet was raised and before the stake is taken, so the final balance can be
    // worked out from it.
    const BigNumber beforeLeaving = coins->Value();
    Player->Tap(*layer->Find("Spin"));
    ASSERT_TRUE(spins->IsRunning());
    // The spin is not guaranteed: whatever it drew is settled as it was, a coin win paid too.
    BigNumber drawnWin(0);
    // The reward is read while the spin is still running. A lost spin has none: the cast then
    // gives null and drawnWin stays 0.
    const auto leftReward = spins->GetReward();
    if (const auto* won = dynamic_cast<const SlotsView::CoinsReward*>(leftReward.get())) {
        drawnWin = won->Value();
    }
    Game->Tick(20);
    Player->CloseLayer();
    // The machine's way out first offers the cash back the lost spins gathered; passed up, it goes.
    if (engine::GameObject* offer = Player->TopDialog(); offer != nullptr && offer->Find("Miss") != nullptr) {
        // Reached only when the top dialog has a "Miss" button, so another kind of dialog would
        // not be tapped by mistake.
        Player->Tap(*offer->Find("Miss"));
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }
    EXPECT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), std::nullopt);
    EXPECT_FALSE(spins->IsRunning()) << "settled as the layer went";
    // With 1,000 coins before and nothing won this is 940; a coin win of 120 would make it 1,060.
    // Leaving neither returns the stake nor drops the win.
    EXPECT_EQ(coins->Value(), beforeLeaving - BigNumber(60) + drawnWin);
    Player->Tap(*Game->Find(ButtonPath));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    Player->Tap(*Player->OpenLayerObject()->Find("Games/Slots"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    layer = Player->OpenLayerObject();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(text("BetPanel/Value"), "30");
}

// The pot's monthly feed runs among the day components in its place: after the settlement, the
// game timers, the businesses' day, the calendar's reporter and the welfare cooldowns, before the
// offers' month checks and the warnings.
TEST_F(MiniGamesFlowTest, TheBigWinComponentJoinsTheDayComponentsInItsPlace) {
    std::vector<std::type_index> order;
    for (const auto& component :
         Game->Game->GetContexts().Root().ResolveAll<GameCore::GameLoop::IComponent>()) {
        // typeid on the dereferenced component gives its concrete type and not the interface it
        // was resolved by.
        order.emplace_back(typeid(*component));
    }
    // The whole list is compared, so a component that is added, removed or moved in the game loop
    // has to be changed here at the same position.
    const std::vector<std::type_index> expected{
        typeid(GameCore::IncomeComponent),
        typeid(GameCore::SchedulerGameComponent),
        typeid(Statistics::StatisticsGameComponent),
        typeid(ProjectConfig::BusinessInstaller::BusinessGameComponent),
        typeid(GameCore::CalendarReporter),
        typeid(WelfareSystem::CooldownComponent),
        typeid(SlotsIntegration::BigWinGameComponent),
        typeid(OffersSystem::LifeTimeOfferTriggerGameLoopComponent),
        typeid(OffersSystem::NextMonthOfferTriggerGameLoopComponent),
        typeid(GameView::BalanceAlertPerformerInstaller::BalanceAlertComponent),
        typeid(GameView::ItemsAlertPerformerInstaller::AlertComponent),
        typeid(GameView::LifeTimeAlertPerformerInstaller::LifeTimeAlertComponent)};
    EXPECT_EQ(order, expected);
}

// The pot takes its share of coins spent in the store and on welfare services, not of real money.
TEST_F(MiniGamesFlowTest, CoinsSpentInTheStoreAndOnWelfareServicesFeedTheBigWinPot) {
    const auto pot = Resolve<SlotsIntegration::BigWin>();
    const auto store = Resolve<StoreItemsActivation::StoreItemsManager>();
    // The growth is measured from the pot's present value, so the test does not depend on what it
    // starts with.
    const BigNumber start = pot->GetCurrentValue();
    store->Activate("StarsSoft1");
    EXPECT_DOUBLE_EQ((pot->GetCurrentValue() - start).ToDouble(), 10000) << "a star for 1,000,000 coins";
    // The difference is taken from the same start as before: it stays at 10,000, a hundredth of
    // the 1,000,000 coins, so these two purchases added nothing.
    store->Activate("Stars1");
    store->Activate("Coins1");
    EXPECT_DOUBLE_EQ((pot->GetCurrentValue() - start).ToDouble(), 10000) << "paid with real money";

    const auto service = Resolve<WelfareSystem::Library>()->GetItem("Health6");
    ASSERT_NE(service, nullptr);
    const auto welfare = Resolve<WelfareSystem::IServiceActivator>();
    const auto coins = Resolve<GameCore::Balance>();
    // A known round balance lets the check after the purchase show that the service's cost was
    // taken exactly once.
    coins->Set(BigNumber(1'000'000));
    ASSERT_TRUE(welfare->IsAvailable(*service)) << "the pot holds no service back";
    // A fresh starting value leaves the store's share out. The service also adds a hundredth of
    // its price: one costing 5,000 coins would add 50.
    const BigNumber beforeService = pot->GetCurrentValue();
    welfare->Activate(*service);
    EXPECT_DOUBLE_EQ((coins->Value() + service->Cost()).ToDouble(), 1'000'000);
    EXPECT_DOUBLE_EQ((pot->GetCurrentValue() - beforeService).ToDouble(), service->Cost().ToDouble() / 100);
}

}  // namespace
}  // namespace ProjectUtils
