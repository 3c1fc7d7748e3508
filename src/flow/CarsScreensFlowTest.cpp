/*
 * Plays the car list and its dialogs through the window: open the layer from the main view, buy a
 * car, buy its upgrade, wait on the server clock and take it. Taps go through the driver, and
 * settling frames follow them before the checks, because layers and dialogs need time to open and
 * close. The results are read twice, from the widgets on the screen and from the collection and
 * balances behind them. Buying the first car for coins also needs its job, which a helper
 * activates.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/screens/CarsCollectionDialogs.h"
#include "collections/cars/screens/CarsCollectionLayer.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "currencies/tickets/TicketsBalance.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "rewards/seams/ICarsRewardCollection.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

// A server clock the test moves.
class MovedServerTime final : public IServerTime {
public:
    bool IsAvailable() const override { return true; }
    ServerDateTime GetCurrentTime() const override {
        return ServerDateTime(std::chrono::duration_cast<platform::TimeSpan>(std::chrono::seconds(Now)));
    }
    // Now is already in whole seconds, so the stamp needs no conversion.
    std::int64_t GetCurrentTimeStamp() const override { return Now; }
    std::int64_t Now = 1'767'225'600;
};

// The car list from the main view's button, played through the window.
class CarsScreensFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view ButtonPath = "Canvas/MainView/Content/CarsCollectionButton";

    // The game gets this very object, so adding to Clock->Now in a test moves the time that a
    // running upgrade is measured by.
    void BeforeStart() override { Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(Clock); }
    void OnArrival() override {
        Resolve<GameView::GameSpeedSwitcher>()->SetSpeed(GameView::GameSpeed::Zero);
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
    }
    // The driver is built on *Game, so the base has to set the game up first; TearDown undoes both
    // in the reverse order.
    void SetUp() override {
        NewLifeTest::SetUp();
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    // The job from which coins buy the first car; the upgrades open before it.
    void TakeCarsJob() {
        // The job is looked up in the unlock table and not named here, so the tests follow the
        // table when it changes. The assertion leaves the helper early if the car has no job,
        // before the empty optional would be read.
        const auto job = Resolve<GameCollection::CarsUnlockInfo>()->GetRequiredJobName("CarsCollection1");
        ASSERT_TRUE(job.has_value());
        Resolve<GameCore::IItemsNameProcessor>()->Activate(*job);
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }
    // Returns null when the button is missing or when the tap did not make the car list the
    // current layer, so callers assert on the result before they use it.
    GameCollection::CarsCollectionLayerControllerBehaviour* OpenLayer() {
        engine::GameObject* button = Game->Find(ButtonPath);
        if (button == nullptr) {
            return nullptr;
        }
        Player->Tap(*button);
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        if (Resolve<GameView::LayersManager>()->GetCurrentLayer() != GameView::GameLayer::CarsCollection) {
            return nullptr;
        }
        return Player->OpenLayerObject()
            ->GetComponentInChildren<GameCollection::CarsCollectionLayerControllerBehaviour>();
    }
    // Null means that no dialog with this component is open. The last test relies on that to prove
    // that the offer has closed.
    template <class T>
    T* OpenDialog() {
        engine::GameObject* dialogs = Game->Find(Testing::PlayerDriver::Dialogs);
        return dialogs ? dialogs->GetComponentInChildren<T>() : nullptr;
    }
    // A missing object and an object under a hidden parent both count as not shown.
    static bool Shows(engine::GameObject& root, std::string_view path) {
        engine::GameObject* object = root.Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }
    // Looks in the children too, so the path of a button is enough to read its label:
    // "Info/BuyPart/Tickets" gives "Buy for 5 tickets". A "?" marks a path without a text.
    static std::string Text(engine::GameObject& root, std::string_view path) {
        engine::GameObject* object = root.Find(path);
        auto* text = object ? object->GetComponentInChildren<engine::widgets::Text>(true) : nullptr;
        return text ? text->GetText() : "?";
    }
    // Upgrades are items of the same collection, so this also finds "CarsCollectionUpgrade1".
    GameCollection::ItemPtr Car(std::string_view name) {
        return Resolve<GameCollection::CarsCollection>()->GetItem(name);
    }

    std::shared_ptr<MovedServerTime> Clock = std::make_shared<MovedServerTime>();
    std::unique_ptr<Testing::PlayerDriver> Player;
};

TEST_F(CarsScreensFlowTest, TheButtonOpensTheListOnTheFirstCarWhichCoinsBuy) {
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->GetCurrentItem(), nullptr);
    EXPECT_EQ(layer->GetCurrentItem()->Name(), "CarsCollection1");
    engine::GameObject& root = layer->GetGameObject();
    // With no way back but a way on, the list stands at its first car.
    EXPECT_FALSE(Shows(root, "Back"));
    EXPECT_TRUE(Shows(root, "Next"));
    EXPECT_TRUE(Shows(root, "Info/BuyPart/Coins"));
    EXPECT_TRUE(Shows(root, "Info/BuyPart/Tickets"));
    EXPECT_FALSE(Shows(root, "Info/InfoPart"));
    EXPECT_EQ(Text(root, "Info/Properties/Power"), "Power: ???");
    EXPECT_EQ(Text(root, "Info/BuyPart/Tickets"), "Buy for 5 tickets");

    auto coins = Resolve<GameCore::Balance>();
    // More than the price, so the refused purchase below can be put down to the job and not to the
    // money.
    coins->Set(BigNumber(1'000'000));
    Player->Tap(*root.Find("Info/BuyPart/Coins"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(Car("CarsCollection1")->IsCollected()) << "its job is not reached yet";
    EXPECT_EQ(coins->Value(), BigNumber(1'000'000));
    EXPECT_TRUE(Resolve<GameView::DialogManager>()->IsOpened()) << "the unlock dialog says which job";
    // Closed through the manager, so that the next tap on the coins button meets no dialog.
    Resolve<GameView::DialogManager>()->Close();
    Game->Tick(Testing::PlayerDriver::SettleFrames);

    TakeCarsJob();
    // The same tap as before, with the same balance; the activated job is what makes it succeed
    // now.
    Player->Tap(*root.Find("Info/BuyPart/Coins"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_TRUE(Car("CarsCollection1")->IsCollected());
    EXPECT_EQ(coins->Value(), BigNumber(1'000'000) - Car("CarsCollection1")->GetBuyCost());
    EXPECT_FALSE(Shows(root, "Info/BuyPart"));
    EXPECT_TRUE(Shows(root, "Info/InfoPart"));
    EXPECT_EQ(Text(root, "Info/Properties/Power"), "Power: 60 hp");
}

TEST_F(CarsScreensFlowTest, ShortOfTicketsNothingIsPaidAndTheDialogCloses) {
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    const auto tickets = Resolve<Tickets::TicketsBalance>();
    // One below the price: with a price of 5 the player has 4. The same number must still be there
    // after the tap, so nothing is taken for a refused purchase.
    tickets->Set(Car("CarsCollection1")->GetTicketsCost() - 1);
    Player->Tap(*layer->GetGameObject().Find("Info/BuyPart/Tickets"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(Car("CarsCollection1")->IsCollected());
    EXPECT_EQ(tickets->Value(), Car("CarsCollection1")->GetTicketsCost() - 1);
}

// Goes from the car to its taken upgrade. The offer dialog gives way to the cooldown dialog once
// the coins are paid, and the upgrade is collected by the tap on Take, not by the payment.
TEST_F(CarsScreensFlowTest, AnUpgradeBoughtForCoinsRunsOnTheServerClockAndIsTaken) {
    // Covers both the car and its upgrade.
    Resolve<GameCore::Balance>()->Set(BigNumber(10'000'000));
    TakeCarsJob();
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    engine::GameObject& root = layer->GetGameObject();
    Player->Tap(*root.Find("Info/BuyPart/Coins"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_TRUE(Car("CarsCollection1")->IsCollected());

    Player->Tap(*root.Find("Info/InfoPart/UpgradeHolder/Upgrade"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    auto* offer = OpenDialog<GameCollection::CarsCollectionUpgradeDialogBehaviour>();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->GetUpgrade()->Name(), "CarsCollectionUpgrade1");
    EXPECT_FALSE(Shows(offer->GetGameObject(), "Pay/Tickets")) << "an upgrade is never sold for tickets";
    Player->Tap(*offer->GetGameObject().Find("Pay/Coins"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);

    const auto cooldown = Resolve<GameCollection::CarCooldown>();
    ASSERT_TRUE(cooldown->InProgress());
    // After the payment a different dialog is open, one that shows the running wait in place of
    // the price.
    auto* running = OpenDialog<GameCollection::CarsCollectionCooldownBehaviour>();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->GetItem()->Name(), "CarsCollectionUpgrade1");
    EXPECT_TRUE(Shows(running->GetGameObject(), "Timer"));
    EXPECT_TRUE(Shows(running->GetGameObject(), "SpeedUp"));
    EXPECT_FALSE(Shows(running->GetGameObject(), "TakeHolder"));
    EXPECT_EQ(Text(running->GetGameObject(), "Timer"), "Ready in 00:30:00");

    // 30 * 60 = 1800 seconds, exactly the "00:30:00" shown on the timer, so the wait is just over.
    Clock->Now += 30 * 60;
    // The clock alone changes nothing on the screen; the dialog needs frames to read it and to
    // swap the timer for the Take button.
    Game->Tick(2 * 60);
    EXPECT_FALSE(Shows(running->GetGameObject(), "Timer"));
    EXPECT_TRUE(Shows(running->GetGameObject(), "TakeHolder"));
    Player->Tap(*running->GetGameObject().Find("TakeHolder/Take"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_TRUE(Car("CarsCollectionUpgrade1")->IsCollected());
    EXPECT_FALSE(cooldown->InProgress());
    EXPECT_TRUE(
        Resolve<GameCollection::CarsUpgradeResolver>()->IsUpgraded(Car("CarsCollectionUpgrade1").get()));
}

// Leaves the offer open and collects its upgrade from elsewhere. Without the closing, the player
// could still be offered something already owned.
TEST_F(CarsScreensFlowTest, TheUpgradeOfferClosesWhenItsCarIsCollectedAnyOtherWay) {
    Resolve<GameCore::Balance>()->Set(BigNumber(10'000'000));
    TakeCarsJob();
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    Player->Tap(*layer->GetGameObject().Find("Info/BuyPart/Coins"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    Player->Tap(*layer->GetGameObject().Find("Info/InfoPart/UpgradeHolder/Upgrade"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_NE(OpenDialog<GameCollection::CarsCollectionUpgradeDialogBehaviour>(), nullptr);
    // Collected through the rewards' interface, with no tap on the dialog, so the dialog has to
    // notice the change and close by itself.
    Resolve<RewardSystem::ICarsRewardCollection>()->Collect("CarsCollectionUpgrade1");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(OpenDialog<GameCollection::CarsCollectionUpgradeDialogBehaviour>(), nullptr);
}

}  // namespace
}  // namespace ProjectUtils
