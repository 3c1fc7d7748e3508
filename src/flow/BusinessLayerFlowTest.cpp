/*
 * Plays the business layer through a running game: it taps widgets found by path, ticks frames,
 * then checks both the model and the faces of the cells. The fixture puts in a server clock that
 * the tests move, sets the game speed to zero and builds a driver for taps. Most stories open the
 * guard first, since the main screen's button is locked before that, then open the layer and work
 * on the cell of one business. Countdowns and the offline income follow the test clock, while the
 * runs of a business are moved on by stepping game days.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "core/items/IItemsNameProcessor.h"
#include "core/loop/GameLoop.h"
#include "core/money/Balance.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "currencies/tickets/TicketsBalance.h"
#include "economy/layer/BusinessLayer.h"
#include "economy/layer/BusinessManagerAnimationController.h"
#include "economy/layer/BusinessOfflineIncomeDialogBehaviour.h"
#include "economy/layer/ManagerDialogs.h"
#include "economy/layer/UIBusiness.h"
#include "economy/layer/UpgradePanel.h"
#include "economy/model/BusinessManager.h"
#include "engine/GameObject.h"
#include "engine/animator/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "flow/testing/MainRoad.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/tasks/TasksQueue.h"
#include "ui/items/cooldown/animation/CooldownAnimationBehaviour.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using BusinessSystem::BusinessStatus;

// A server clock the test moves and takes away.
class SwitchableServerTime final : public IServerTime {
public:
    // A false here makes a counting cell change its CooldownFrame for the NoInternetFrame.
    bool IsAvailable() const override { return Available; }
    // Now is a count of seconds held as a double, so it becomes a double duration first and is
    // then cast to the platform's time span. The cast truncates, so a part smaller than one unit
    // of that span is dropped.
    ServerDateTime GetCurrentTime() const override {
        return ServerDateTime(
            std::chrono::duration_cast<platform::TimeSpan>(std::chrono::duration<double>(Now)));
    }
    // The cast cuts the fraction off: a Now of 1767225600.5 gives the stamp 1767225600.
    std::int64_t GetCurrentTimeStamp() const override { return static_cast<std::int64_t>(Now); }

    // The tests write this field and Now directly through the fixture's Clock. The game reads the
    // same object, so a change takes effect the next time the game asks for the time.
    bool Available = true;
    // Seconds. The tests just add to it, in steps of 1.0, 200.0 and 600.0, so the server time does
    // not run backwards within a test.
    double Now = 1767225600.0;
};

// The business layer from the main screen's button, played through the window.
class BusinessLayerFlowTest : public Testing::NewLifeTest {
protected:
    // Tests also use this object as the root when they look for the Lock and the badge under the
    // button.
    static constexpr std::string_view ButtonPath = "Canvas/MainView/Content/BusinessButton";

    // The clock is bound as an instance, not as a type to create, so the game and the test share
    // one object and a step of Clock->Now is a step of the game's server time.
    void BeforeStart() override { Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(Clock); }
    // At speed zero the frames ticked for animations do not bring new game days, so a run stays
    // where it is until a test calls NextDay or sets a speed.
    void OnArrival() override { Resolve<GameView::GameSpeedSwitcher>()->SetSpeed(GameView::GameSpeed::Zero); }
    // The base goes first because the driver is built on *Game, which has to exist by then.
    void SetUp() override {
        NewLifeTest::SetUp();
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    // The reverse of SetUp: the driver was built on *Game, so it is dropped before the base takes
    // the game down.
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    // Activates by name the job that the businesses wait for, then ticks until the button has
    // caught up: its Lock is shown before this call and hidden after it.
    void OpenGuard() {
        Resolve<GameCore::IItemsNameProcessor>()->Activate("AdditionalJob1.2");
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }
    // Taps the main screen's button and returns the list of the opened layer. Null means that the
    // tap did not lead to the business layer, which is the expected result while the button is
    // locked, so callers that need the list assert on it first.
    BusinessSystem::UI::BusinessInitializer* OpenLayer() {
        Player->Tap(*Game->Find(ButtonPath));
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        if (Resolve<GameView::LayersManager>()->GetCurrentLayer() != GameView::GameLayer::Business) {
            return nullptr;
        }
        return Player->OpenLayerObject()->GetComponentInChildren<BusinessSystem::UI::BusinessInitializer>();
    }
    engine::GameObject* Dialog() { return Game->Find(Testing::PlayerDriver::Dialogs); }
    // Searches the children of the dialogs' holder for a component of type T. Null means that no
    // dialog of that type is there, so tests use it both to reach a dialog and to prove that it
    // has closed.
    template <class T>
    T* OpenDialog() {
        engine::GameObject* dialogs = Dialog();
        return dialogs ? dialogs->GetComponentInChildren<T>() : nullptr;
    }
    // A missing object counts as not shown, so a false result alone does not prove that the path
    // exists. Activity is read through the hierarchy: "ForSale/Buy" is not shown once its parent
    // ForSale is hidden, even if Buy itself is still switched on.
    static bool Shows(engine::GameObject& cell, std::string_view face) {
        engine::GameObject* object = cell.Find(face);
        return object != nullptr && object->IsActiveInHierarchy();
    }
    // The "?" stands for a missing object or a missing text component, so a wrong path makes an
    // equality check fail with a readable mark instead of reading through a null pointer.
    static std::string Text(engine::GameObject& root, std::string_view path) {
        engine::GameObject* object = root.Find(path);
        auto* text = object ? object->GetComponent<engine::widgets::Text>() : nullptr;
        return text ? text->GetText() : "?";
    }
    // The index counts from zero while the names count from one: At(0) is "business_1" and At(1)
    // is "business_2".
    BusinessSystem::Business& At(std::size_t index) {
        return *Resolve<BusinessSystem::BusinessManager>()->Businesses().at(index);
    }

    // Created together with the fixture object, which gtest does before it calls SetUp, so the
    // clock is there when BeforeStart binds it.
    std::shared_ptr<SwitchableServerTime> Clock = std::make_shared<SwitchableServerTime>();
    std::unique_ptr<Testing::PlayerDriver> Player;
};

TEST_F(BusinessLayerFlowTest, TheButtonExplainsItsLockThenOpensTheChainOnTheFirstBusinessForSale) {
    // Without the tutorial the businesses wait for their job alone.
    Testing::WithoutTutorial(Game->Game->GetContexts().Project());
    Game->Tick();
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Find("Lock")->IsActiveSelf());
    // A tap on the locked button leaves the current layer as it is and raises a hint, so OpenLayer
    // returns null here.
    EXPECT_EQ(OpenLayer(), nullptr) << "shut before its job";
    Game->Tick(10);
    ASSERT_TRUE(Resolve<GameView::PopUpHintManager>()->IsVisible()) << "the lock explains itself";
    // Just a part of the sentence is matched, so the words around it can change without failing
    // the test.
    EXPECT_NE(Game->Find("Canvas/HintsLayer/PopUpHint")
                  ->GetComponentInChildren<engine::widgets::Text>(true)
                  ->GetText()
                  .find("Businesses open when you become"),
              std::string::npos);

    OpenGuard();
    EXPECT_FALSE(button->Find("Lock")->IsActiveSelf());
    auto* list = OpenLayer();
    ASSERT_NE(list, nullptr);
    // A cell that is out of view cannot be fetched, so a non-null result already tells that the
    // list opened near the start of the chain.
    engine::GameObject* cell = list->GetItem(std::string("business_1"));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(list->IsVisible(std::string("business_1")));
    EXPECT_TRUE(Shows(*cell, "ForSale"));
    EXPECT_FALSE(Shows(*cell, "Locked"));
    EXPECT_EQ(Text(*cell, "ForSale/Title"), "Lemonade stand");
    // The label below gives the price as 2500. With 500 coins the purchase is out of reach, so the
    // button shows its BuyLocked face and not Buy.
    EXPECT_TRUE(Shows(*cell, "ForSale/BuyLocked")) << "500 coins do not buy it";
    EXPECT_FALSE(Shows(*cell, "ForSale/Buy"));
    EXPECT_EQ(Text(*cell, "ForSale/BuyLocked/Label"), "2500");
    // The second business is Locked, not counting down, because its countdown begins with the
    // purchase of the first one.
    engine::GameObject* next = list->GetItem(std::string("business_2"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(Shows(*next, "Locked"));
}

// One long story in which a step starts from what the step before left behind: the tap on Collect
// needs a finished run, and the upgrade and the hire need the owned cell. Moving a step changes
// the numbers that the later ones compare with.
TEST_F(BusinessLayerFlowTest, BuyingStartsARunThatPaysAtItsEndThenTapsCollectUpgradeAndHire) {
    OpenGuard();
    auto coins = Resolve<GameCore::Balance>();
    // Enough for the purchase, the upgrade and the hire together, so no step fails for lack of
    // money.
    coins->Set(BigNumber(1'000'000));
    auto* list = OpenLayer();
    ASSERT_NE(list, nullptr);
    engine::GameObject* cell = list->GetItem(std::string("business_1"));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Shows(*cell, "ForSale/Buy"));
    Player->Tap(*cell->Find("ForSale/Buy"));
    ASSERT_TRUE(At(0).IsCompleted());
    // 1,000,000 - 2,500 leaves 997,500, which is also the balance that the income below is added
    // to.
    EXPECT_EQ(coins->Value(), BigNumber(1'000'000 - 2'500));
    ASSERT_TRUE(Shows(*cell, "Owned"));
    EXPECT_FALSE(Shows(*cell, "ForSale"));
    // Fetched once and read again after the following days. This works because the cell stays in
    // view; a cell that scrolls out of the list is dropped.
    auto* fill = cell->Find("Owned/Collect/Fill")->GetComponent<engine::widgets::Image>();
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.0f);
    EXPECT_FALSE(cell->Find("Owned/Collect")->GetComponent<engine::widgets::Button>()->GetInteractable())
        << "a run is under way";

    // Two days a run, paid at its end.
    const auto loop = Resolve<GameCore::GameLoop>();
    // Read after the purchase, so a later difference is income alone.
    const BigNumber before = coins->Value();
    // The first of the run's two days: the fill goes to 1 / 2 = 0.5 and nothing is paid yet.
    loop->NextDay();
    Game->Tick();
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.5f);
    EXPECT_EQ(coins->Value(), before);
    // The second day ends the run and 8 coins arrive without a tap, so 997,500 becomes 997,508.
    // With no manager hired the business then stands idle, and the button becomes interactable to
    // start the next run.
    loop->NextDay();
    Game->Tick();
    EXPECT_EQ(coins->Value(), before + BigNumber(8));
    EXPECT_TRUE(cell->Find("Owned/Collect")->GetComponent<engine::widgets::Button>()->GetInteractable());
    EXPECT_TRUE(Shows(*cell, "Owned/Exclamation"));
    EXPECT_EQ(Text(*cell, "Owned/Collect/Label"), "Tap to start");

    // By hand: the next run starts.
    Player->Tap(*cell->Find("Owned/Collect"));
    // The start is read from the model: a run under way has a collecting income above zero. The
    // exclamation mark, which stands for an idle business, goes away with it.
    EXPECT_GT(At(0).Data().CollectingIncome, 0.0);
    EXPECT_FALSE(Shows(*cell, "Owned/Exclamation"));

    // The upgrade dialog: the price, then the second level.
    Player->Tap(*cell->Find("Owned/Upgrade"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    auto* upgrade = OpenDialog<BusinessSystem::UI::UpgradePanel>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->GetVideoItem(), "business_1");
    // The dialog names the level on offer, not the one already reached. A business that was just
    // bought offers Level 2, and after one purchase the text moves on to Level 3.
    EXPECT_EQ(Text(upgrade->GetGameObject(), "Level"), "Level 2");
    // The model's level is compared with its own earlier value, so the check does not depend on
    // the number at which the levels start.
    const std::uint32_t level = At(0).GetBalance().Level();
    Player->Tap(*upgrade->GetGameObject().Find("Buy"));
    EXPECT_EQ(At(0).GetBalance().Level(), level + 1);
    EXPECT_EQ(Text(upgrade->GetGameObject(), "Level"), "Level 3") << "the dialog refills for the next one";
    Player->Tap(*upgrade->GetGameObject().Find("Close"));
    // The closing takes some frames, and the dialog has to be gone before the next taps go to the
    // cell again.
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(Resolve<GameView::DialogManager>()->IsOpened());

    // The manager dialog: hired for coins, and the cell shows him.
    EXPECT_TRUE(Shows(*cell, "Owned/Hire/NoManager"));
    Player->Tap(*cell->Find("Owned/Hire"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    auto* managers = OpenDialog<BusinessSystem::UI::BusinessManagerDialogBehaviour>();
    ASSERT_NE(managers, nullptr);
    EXPECT_EQ(managers->ManagerState->GetState(), BusinessSystem::BusinessManagerState::Idle);
    // The provider hands over the store item that belongs to the business of this dialog, so a
    // wrong item name would mean an offer for a different manager.
    auto* store =
        managers->GetGameObject()
            .GetComponentInChildren<BusinessSystem::UI::BusinessManagerStoreItemProviderBehaviour>();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->GetItem(), nullptr) << "the store's item of the first businesses' mega manager";
    EXPECT_EQ(store->GetItem()->Name(), "MegaManager1");
    // The coins cover the price, so the tap hires the manager and the dialog closes. With too few
    // coins it closes as well but hires nobody, which has a test of its own further down.
    Player->Tap(*managers->GetGameObject().Find("Manager/Purchase/Buy"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_TRUE(At(0).HasManager());
    EXPECT_FALSE(Resolve<GameView::DialogManager>()->IsOpened());
    EXPECT_TRUE(Shows(*cell, "Owned/Hire/Manager"));
    EXPECT_FALSE(Shows(*cell, "Owned/Hire/NoManager"));
}

// Follows the second business from its countdown to being for sale. Ticked frames do not move the
// test clock, so the end of the countdown depends on Clock->Now alone, and the frames just give
// the cell time to show the new state.
TEST_F(BusinessLayerFlowTest, TheNextBusinessCountsDownOnServerTimeAndWaitsWhileTheClockIsAway) {
    OpenGuard();
    Resolve<GameCore::Balance>()->Set(BigNumber(1'000'000));
    // Bought through the model, since the tap on Buy is covered by another test. The purchase
    // starts the countdown of the second business before the layer is opened.
    At(0).TryToBuyBusiness();
    ASSERT_EQ(At(1).Status(), BusinessStatus::InColdown);
    auto* list = OpenLayer();
    ASSERT_NE(list, nullptr);
    // The focus index counts from zero, so 1 is "business_2". The list opens on the business that
    // is counting down, which is why its cell can be fetched without scrolling.
    EXPECT_EQ(list->GetFocusIndex(), 1);
    engine::GameObject* cell = list->GetItem(std::string("business_2"));
    ASSERT_NE(cell, nullptr);
    // One second keeps the countdown well short of its end, so the cell must still show the
    // running time.
    Clock->Now += 1.0;
    Game->Tick(70);
    ASSERT_TRUE(Shows(*cell, "Cooldown/CooldownFrame"));
    EXPECT_FALSE(Shows(*cell, "Cooldown/NoInternetFrame"));
    EXPECT_NE(Text(*cell, "Cooldown/CooldownFrame/Time"), "");
    // The business tools at work over its picture.
    engine::GameObject* tools = cell->Find("Cooldown/Icon/WorkAnimation");
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->IsActiveInHierarchy());
    EXPECT_TRUE(tools->GetComponent<ItemsCooldownView::CooldownAnimationBehaviour>()->IsPlaying());
    auto* tool = tools->Find("Position0/Tool")->GetComponent<engine::widgets::Image>();
    EXPECT_TRUE(tool->IsEnabled());
    EXPECT_NE(tool->GetSprite(), "");

    // Losing the clock changes what the cell shows but does not cancel the countdown, which goes
    // on from the server time when the clock is back.
    Clock->Available = false;
    Game->Tick(130);
    EXPECT_TRUE(Shows(*cell, "Cooldown/NoInternetFrame"));
    EXPECT_FALSE(Shows(*cell, "Cooldown/CooldownFrame"));

    Clock->Available = true;
    // Together with the first step the clock has moved 1 + 200 = 201 seconds since the purchase,
    // which is past the end of the countdown.
    Clock->Now += 200.0;
    Game->Tick(200);
    EXPECT_EQ(At(1).Status(), BusinessStatus::Unlocked);
    EXPECT_TRUE(Shows(*cell, "ForSale"));
    EXPECT_FALSE(tools->IsActiveInHierarchy());
    EXPECT_FALSE(tools->GetComponent<ItemsCooldownView::CooldownAnimationBehaviour>()->IsPlaying())
        << "at rest with its face hidden";
}

// Ends the countdown by paying tickets. The clock stands still after the tap on the video button,
// so the Unlocked status at the end cannot come from time running out.
TEST_F(BusinessLayerFlowTest, TheCountdownsVideoButtonOffersTheSpeedUpAndTicketsOpenTheBusinessAtOnce) {
    OpenGuard();
    Resolve<GameCore::Balance>()->Set(BigNumber(1'000'000));
    At(0).TryToBuyBusiness();
    ASSERT_EQ(At(1).Status(), BusinessStatus::InColdown);
    auto* list = OpenLayer();
    ASSERT_NE(list, nullptr);
    engine::GameObject* cell = list->GetItem(std::string("business_2"));
    ASSERT_NE(cell, nullptr);
    Clock->Now += 1.0;
    Game->Tick(70);
    ASSERT_TRUE(Shows(*cell, "Cooldown/Video"));
    auto tickets = Resolve<Tickets::TicketsBalance>();
    // A sum that covers the price. The check below asks just for fewer than 100 tickets, so it
    // holds for any price between 1 and 100.
    tickets->Set(100);
    Player->Tap(*cell->Find("Cooldown/Video"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    engine::GameObject* choice = Player->TopDialog();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->GetName(), "SpeedUpRewardedVideoDialogPanel");
    // The request carries the name of the business whose button was tapped; the speed-up has to be
    // aimed at that one and not at the first business.
    EXPECT_EQ(choice->GetComponent<Ads::RewardedVideoComponent>()->GetRewardedVideoRequest().Item,
              "business_2");
    Player->Tap(*choice->Find("TicketsButton"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_LT(tickets->Value(), 100u);
    EXPECT_EQ(At(1).Status(), BusinessStatus::Unlocked) << "tickets end the countdown";
    // TopDialog gives null when no dialog is open, so this proves that paying also closed the
    // choice.
    EXPECT_EQ(Player->TopDialog(), nullptr);
}

// Takes the badge through three states without opening the layer: nothing bought, a run under way,
// and a bought business that stands idle. Just the last one lights it.
TEST_F(BusinessLayerFlowTest, TheButtonsBadgeLightsWhileABoughtBusinessWaitsForItsNextRun) {
    OpenGuard();
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    const std::string badge = "Business/Marker/Badge";
    // Shows also returns false for a missing object, so the badge is proved to exist before the
    // first check that it is hidden.
    ASSERT_NE(button->Find(badge), nullptr);
    EXPECT_FALSE(Shows(*button, badge)) << "nothing bought";

    Resolve<GameCore::Balance>()->Set(BigNumber(1'000'000));
    At(0).TryToBuyBusiness();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(Shows(*button, badge)) << "its first run is under way";
    const auto loop = Resolve<GameCore::GameLoop>();
    // Two steps, because a run of the first business lasts two days; after one step it would still
    // be under way and the badge would stay dark.
    loop->NextDay();
    loop->NextDay();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_TRUE(At(0).IsAvailableToStartCollecting()) << "paid, and idle";
    EXPECT_TRUE(Shows(*button, badge));

    // Started through the model and not by a tap in the list, so the badge must follow the state
    // of the business itself.
    At(0).StartCollecting();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(Shows(*button, badge)) << "the next run under way";
}

TEST_F(BusinessLayerFlowTest, AFocusOnABusinessByItsLocationAndAnUnknownNameDoesNothing) {
    OpenGuard();
    auto* list = OpenLayer();
    ASSERT_NE(list, nullptr);
    // The layer is already open, so the location's part here is to move the list. The target lies
    // far down the chain, which takes the first cell out of view.
    Resolve<GameView::LayersManager>()->OpenLocation(BusinessSystem::UI::BusinessGameLocation("business_20"));
    Game->Tick(5);
    EXPECT_TRUE(list->IsVisible(std::string("business_20")));
    EXPECT_FALSE(list->IsVisible(std::string("business_1")));
    EXPECT_EQ(list->GetItem(std::string("business_1")), nullptr) << "a cell out of view is gone";
    // Read after the jump to "business_20", so a scroll caused by one of the two requests below
    // would show up as a different offset.
    const float offset = list->GetScrollOffset();
    list->FocusOnItem("business_99");
    Resolve<GameView::LayersManager>()->OpenLocation(BusinessSystem::UI::BusinessGameLocation(""));
    Game->Tick(5);
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), offset);
}

TEST_F(BusinessLayerFlowTest, TheManagerDialogOpensOnlyForABusinessOfTheChainAndTooFewCoinsHireNobody) {
    OpenGuard();
    auto coins = Resolve<GameCore::Balance>();
    // Exactly the price of the business: buying it leaves price - price = 0 coins, so the hire
    // further down cannot be paid.
    coins->Set(BigNumber(At(0).GetBuyCost()));
    At(0).TryToBuyBusiness();
    auto action = Resolve<BusinessSystem::OpenManagerDialogUserAction>();
    // The action gets a plain name and has to find the business in the chain first. For an unknown
    // name it opens no dialog and raises no error.
    action->Activate("business_99");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(Resolve<GameView::DialogManager>()->IsOpened()) << "no such business";

    action->Activate("business_1");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    auto* managers = OpenDialog<BusinessSystem::UI::BusinessManagerDialogBehaviour>();
    ASSERT_NE(managers, nullptr);
    EXPECT_FALSE(managers->Purchase->IsAvailable());
    // The button still answers a tap while the purchase is unavailable: the dialog closes and the
    // manager is not hired.
    Player->Tap(*managers->GetGameObject().Find("Manager/Purchase/Buy"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(At(0).HasManager());
    EXPECT_EQ(OpenDialog<BusinessSystem::UI::BusinessManagerDialogBehaviour>(), nullptr)
        << "it closed for the store";
}

// Two stories on one owned business: the worker's animation follows the game speed, and a free
// upgrade opens or refills the upgrade dialog. The speed goes back to zero between them, so no day
// passes during the frames of the second.
TEST_F(BusinessLayerFlowTest, AFreeUpgradeOpensItsDialogAtTheEndOfTheFrameAndTheWorkerFollowsTheGame) {
    OpenGuard();
    Resolve<GameCore::Balance>()->Set(BigNumber(1'000'000));
    auto* list = OpenLayer();
    ASSERT_NE(list, nullptr);
    engine::GameObject* cell = list->GetItem(std::string("business_1"));
    Player->Tap(*cell->Find("ForSale/Buy"));
    ASSERT_TRUE(Shows(*cell, "Owned"));

    // At work through a run of two days: 30 frames a day of the clip, still while the game stands.
    auto* worker =
        cell->Find("Owned")->GetComponent<BusinessSystem::UI::BusinessManagerAnimationController>();
    // The controller sits on the Owned face while the animator it drives sits on the Worker child,
    // so both are fetched separately.
    auto* animator = cell->Find("Owned/Worker")->GetComponent<engine::Animator>();
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->GetState(), BusinessSystem::UI::BusinessManagerAnimationController::State::Working);
    EXPECT_FLOAT_EQ(worker->GetTimeScale(), 15.0f);
    // The animator is switched during a frame, so a tick is needed after the speed has changed
    // before its state can be read.
    Game->Tick();
    EXPECT_FALSE(animator->IsEnabled()) << "the game is paused";
    Resolve<GameView::GameSpeedSwitcher>()->SetSpeed(GameView::GameSpeed::First);
    Game->Tick();
    EXPECT_TRUE(animator->IsEnabled());
    // The time scale of 15 read above times ten gives 150.
    EXPECT_FLOAT_EQ(animator->GetSpeed(), 150.0f) << "ten times faster sped up";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Worker_FullAnimation"));
    Resolve<GameView::GameSpeedSwitcher>()->SetSpeed(GameView::GameSpeed::Zero);

    // The free-upgrade video of this business: the dialog comes one frame later.
    ASSERT_FALSE(Resolve<GameView::DialogManager>()->IsOpened());
    // The upgrade is applied through the model and the call itself opens nothing, hence the closed
    // check right after it and the single tick before the settling frames.
    At(0).TryToFreeUpgrade();
    EXPECT_FALSE(Resolve<GameView::DialogManager>()->IsOpened());
    Game->Tick();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    auto* upgrade = OpenDialog<BusinessSystem::UI::UpgradePanel>();
    ASSERT_NE(upgrade, nullptr);
    // A business that was just bought offers Level 2. The free upgrade has taken that level, so
    // the dialog already offers the next one.
    EXPECT_EQ(Text(upgrade->GetGameObject(), "Level"), "Level 3");
    // Another business's free upgrade leaves it as it is.
    At(1).TryToFreeUpgrade();
    Game->Tick(2);
    EXPECT_EQ(Text(upgrade->GetGameObject(), "Level"), "Level 3");
    // The dialog of this business is still open, so the next free upgrade changes the text in
    // place: the panel pointer stays the same and Level 3 becomes Level 4.
    At(0).TryToFreeUpgrade();
    Game->Tick(2);
    EXPECT_EQ(OpenDialog<BusinessSystem::UI::UpgradePanel>(), upgrade) << "refilled, not opened again";
    EXPECT_EQ(Text(upgrade->GetGameObject(), "Level"), "Level 4");
}

// Earns income while the application is paused, then follows it from the queued dialog to the
// balance. The mega manager has to be hired before the pause, as it is what earns during the
// absence.
TEST_F(BusinessLayerFlowTest, ComingBackAfterALongAbsenceHandsOverWhatTheMegaManagersEarned) {
    OpenGuard();
    auto coins = Resolve<GameCore::Balance>();
    coins->Set(BigNumber(1'000'000));
    At(0).TryToBuyBusiness();
    At(0).TryToHireMegaManager();
    ASSERT_TRUE(At(0).HasMegaManager());
    // The order matters: the clock moves between the pause and the return, so the game sees an
    // absence of 600 seconds of server time.
    Game->Engine().SetApplicationPause(true);
    Clock->Now += 600.0;
    Game->Engine().SetApplicationPause(false);
    Game->Tick(5);
    // The dialog waits as a task in the "Main" queue. The test starts that task itself, and the
    // settling frames then let the dialog open.
    Resolve<GameTasks::TasksQueue>()->StartNextTask("Main");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    auto* dialog = OpenDialog<BusinessSystem::UI::BusinessManagerOfflineIncomeDialogBehaviour>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(Text(dialog->GetGameObject(), "Reward"), "");
    // Read while the dialog is open and before the tap, so the rise below belongs to Take. The
    // coins are there straight after the tap, without a frame in between.
    const BigNumber before = coins->Value();
    Player->Tap(*dialog->GetGameObject().Find("Take"));
    EXPECT_GT(coins->Value(), before);
    const BigNumber paid = coins->Value();
    // These frames let the flying coins arrive and the dialog close. The balance is compared once
    // more because the flight is for show and must not pay a second time.
    Game->Tick(200);
    EXPECT_FALSE(Resolve<GameView::DialogManager>()->IsOpened()) << "it closes after the flight";
    EXPECT_EQ(coins->Value(), paid);
}

}  // namespace
}  // namespace ProjectUtils
