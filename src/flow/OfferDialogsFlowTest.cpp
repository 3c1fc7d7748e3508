/*
 * Plays the special offers through the real main screen: how they start, when their dialog may
 * open, and how buying, running out or giving up ends them. Two clocks are at work: the local one
 * spaces the interstitials, the server one times the offers. A test starts an offer by its trigger
 * or by force, reports a calm point or lets frames run, then reads the dialog by its scene path.
 * Frames must pass after a clock moves before the screen is expected to follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "economy/model/BusinessManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"

#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/payments/StandInStore.h"
#include "platform/testing/TempFolder.h"
#include "rewards/animation/AnimationLauncher.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueue.h"
#include "store/activation/StoreItemsManager.h"
#include "store/offers/OfferActivator.h"
#include "store/offers/OfferTriggers.h"
#include "store/offers/OffersList.h"
#include "store/offers/view/OfferDialogs.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using StoreItemsIntegration::StandInStore;

// The whole game with the stand-in ads and payments and a server clock the test moves; the main
// screen's calm points are reported to the tasks queue directly.
class OfferDialogsFlowTest : public ::testing::Test {
protected:
    // The server clock is bound before Start, so the game finds it as it comes up. The lessons are
    // passed only after StartNewLife has succeeded, and the 180 frames come last.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game = Testing::HeadlessGame::WithStandInAds(Folder.Path());
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
        Game->Game->Start();
        ASSERT_TRUE(Game->StartNewLife("Kim"));
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        // The prices come in.
        Game->Tick(3 * 60);
    }
    // The game goes first, so whatever it logs while shutting down stays off the console too.
    void TearDown() override {
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }
    // Closing a dialog on the main screen brings an interstitial once 90 s have passed.
    void WatchInterstitial() {
        Game->LocalClock->Advance(91);
        auto dialogs = Resolve<GameView::DialogManager>();
        dialogs->Open("CoinsRewardedVideo");
        Game->Tick(5);
        dialogs->Close();
        Game->Tick(2);
        Game->Tick(AdFrames);
    }
    void Report(std::string_view location) {
        Resolve<GameTasks::TasksQueue>()->StartNextTask(location);
        Game->Tick(30);
    }
    engine::GameObject* OfferDialog() { return Game->Find(OfferDialogPath); }
    // A missing object or text gives a marked string with its path, so a failed comparison names
    // what was not found instead of crashing on null.
    std::string Text(std::string_view path) {
        engine::GameObject* object = Game->Find(path);
        const auto* text = object ? object->GetComponentInChildren<engine::widgets::Text>(true) : nullptr;
        return text ? text->GetText() : "(missing " + std::string(path) + ")";
    }
    std::string DialogText(std::string_view part) {
        return Text(std::string(OfferDialogPath) + "/" + std::string(part));
    }
    // Sets how purchases are answered from now on, until the next call; it must come before the
    // tap on Buy. The outcome is captured by value because the asker outlives this call.
    void Answer(StandInStore::Outcome outcome) {
        Resolve<StandInStore>()->SetAsker(
            [outcome](const StoreItemsIntegration::IProduct&,
                      std::function<void(StandInStore::Outcome)> answer) { answer(outcome); });
    }
    OffersSystem::OfferPtr Offer(std::string_view name) {
        return Resolve<OffersSystem::OffersList>()->GetOffer(name);
    }
    // Reads what is on disk, not the game's memory: pending writes are waited for, then a separate
    // storage loads the same folder. A missing key throws from at() and fails the test.
    std::vector<std::string> ActivatedItems() {
        Resolve<SaveSystem::SaveProcessor>()->WaitForWrites();
        const auto saved = SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
        return saved.at("Store").at("ActivatedItems").get<std::vector<std::string>>();
    }

    static constexpr int AdFrames = 70;
    static constexpr std::string_view OfferDialogPath = "Canvas/DialogLayer/PopUpLayer/NewOfferDialog";

    // Shared with the container, so advancing it here moves the very clock the game reads.
    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    platform::testing::TempFolder Folder;
    std::unique_ptr<Testing::HeadlessGame> Game;
};

TEST_F(OfferDialogsFlowTest, TheThirdInterstitialBringsTheNoAdsOfferAtTheNextCalmPointAndBuyingItClosesIt) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
    Game->Tick(30);
    WatchInterstitial();
    WatchInterstitial();
    EXPECT_FALSE(Offer("NoAdsNewestOffer1")->IsActive());
    WatchInterstitial();
    ASSERT_TRUE(Offer("NoAdsNewestOffer1")->IsActive());
    // The ad's end brings the player back to the main screen: its dialog is there.
    ASSERT_NE(OfferDialog(), nullptr);
    EXPECT_EQ(DialogText("Title"), "No Ads");
    EXPECT_NE(DialogText("Details").find("ads"), std::string::npos) << DialogText("Details");
    // The server clock has not been moved in this test, as WatchInterstitial advances only the
    // local one, so all 1800 seconds are left.
    EXPECT_EQ(DialogText("Timer"), "00:30:00");
    // The offer and the item it sells have different names: NoAdsNewestOffer1 is asked whether it
    // is active, NoAdsOffer1 whether it is bought.
    EXPECT_EQ(DialogText("Buy"), "$2.99") << "the price of NoAdsOffer1";

    Answer(StandInStore::Outcome::Cancelled);
    Game->Tap(std::string(OfferDialogPath) + "/Buy");
    Answer(StandInStore::Outcome::Failed);
    Game->Tap(std::string(OfferDialogPath) + "/Buy");
    Game->Tick(90);
    EXPECT_FALSE(Resolve<StoreItemsActivation::StoreItemsManager>()->IsBought("NoAdsOffer1"))
        << "a cancelled or failed purchase grants nothing";
    EXPECT_NE(OfferDialog(), nullptr);

    Answer(StandInStore::Outcome::Bought);
    Game->Tap(std::string(OfferDialogPath) + "/Buy");
    // Checked before the frames below: the item is held and saved once the tap is done, while the
    // dialog gets 90 frames to close.
    EXPECT_TRUE(Resolve<StoreItemsActivation::StoreItemsManager>()->IsBought("NoAdsOffer1"));
    const auto saved = ActivatedItems();
    EXPECT_NE(std::find(saved.begin(), saved.end(), "NoAdsOffer1"), saved.end());
    Game->Tick(90);
    EXPECT_EQ(OfferDialog(), nullptr) << "the bought offer ended and its dialog closed";
    EXPECT_FALSE(Offer("NoAdsNewestOffer1")->IsActive());
}

TEST_F(OfferDialogsFlowTest, AnOfferThatEndsClosesItsDialogAndNoDialogOpensDuringARewardsFlight) {
    Resolve<OffersSystem::OfferActivator>()->ForceActivate("NoAdsNewestOffer1", true);
    auto flights = Resolve<RewardSystem::AnimationLauncher>();
    engine::GameObject* from = Game->Find("Canvas/MainView");
    ASSERT_NE(from, nullptr);
    flights->Launch(RewardSystem::AnimationName::Coins, &from->GetRectTransform(), 1.0f);
    // The absence of a dialog proves something only while the flight is running, so a flight that
    // did not start is recorded as a failure and the rest still runs.
    if (flights->IsAnimating()) {
        Report(GameTasks::TasksLocation::MainOnCloseDialog);
        EXPECT_EQ(OfferDialog(), nullptr) << "not while a reward flies";
        // Bounded, so a flight that never ends cannot hang the test.
        for (int i = 0; i < 600 && flights->IsAnimating(); ++i) {
            Game->Tick();
        }
    } else {
        ADD_FAILURE() << "the coins' flight did not start";
    }
    // The same location as before; the difference is that the flight is over, so the flight alone
    // was holding the dialog back.
    Report(GameTasks::TasksLocation::MainOnCloseDialog);
    ASSERT_NE(OfferDialog(), nullptr);

    // The offer lasts 1800 seconds and the clock has not moved since it began: at 1799 it still
    // runs, at exactly 1800 it is over.
    ServerTime->Advance(30 * 60 - 1);
    Game->Tick(70);
    EXPECT_NE(OfferDialog(), nullptr) << "a second is left";
    ServerTime->Advance(1);
    Game->Tick(70);
    EXPECT_EQ(OfferDialog(), nullptr);
}

TEST_F(OfferDialogsFlowTest, ALocationOfferWhoseConditionsHoldOpensOnEnteringTheMainScreen) {
    // Five bought businesses without a manager bring the autocollect offer.
    const auto& businesses = Resolve<BusinessSystem::BusinessManager>()->Businesses();
    // Fatal, because the loop below indexes the first five.
    ASSERT_GE(businesses.size(), 5U);
    for (std::size_t i = 0; i < 5; ++i) {
        businesses[i]->BuyBusinessForFree();
    }
    auto location = Resolve<OffersSystem::LocationOffersTrigger>();
    // Kept to compare with later: the offer is not named here, so the test checks that whichever
    // one the trigger gives is active after the frames.
    const auto ready = location->GetFirstAvailableOfferInLocation(GameTasks::TasksLocation::MainOnEnter);
    ASSERT_NE(ready, nullptr) << "some main screen offer waits for its conditions in a new life";
    // The main view's entry has started nothing yet, so it asks again and the offer comes.
    Game->Tick(3);
    ASSERT_NE(OfferDialog(), nullptr);
    EXPECT_TRUE(ready->IsActive());
    EXPECT_NE(DialogText("Title"), "");
}

TEST_F(OfferDialogsFlowTest, TheOffersListShowsTheRunningOffersTheFirstToEndFirstAndLeavesWhenTheyEnd) {
    auto offers = Resolve<OffersSystem::OffersList>();
    Resolve<OffersSystem::OfferActivator>()->ForceActivate("NoAdsNewestOffer1", false);
    // Sets the two ends apart: the first offer ends at 1800 seconds and the second at 2400, so at
    // 600 they have 20 and 30 minutes left.
    ServerTime->Advance(10 * 60);
    Resolve<OffersSystem::OfferActivator>()->ForceActivate("TicketsNewestOffer1", false);
    std::vector<OffersSystem::OfferPtr> listed;
    for (const auto& offer : offers->GetActiveOffers()) {
        // Other offers may be active at the same time, so only those flagged for the list are
        // counted and compared with its rows.
        if (offer->ShowInOffersList) {
            listed.push_back(offer);
        }
    }
    ASSERT_EQ(listed.size(), 2u) << "the kits and discounts stay off the list";
    Game->Tick(70);
    engine::GameObject* button = Game->Find("Canvas/MainView/Content/OffersButton/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsActiveInHierarchy());

    Game->Tap("Canvas/MainView/Content/OffersButton/Button/Pad");
    Game->Tick(60);
    auto layers = Resolve<GameView::LayersManager>();
    EXPECT_EQ(layers->GetCurrentLayer(), GameView::GameLayer::Offers);
    engine::GameObject* content = Game->Find("Canvas/Layers/OffersLayer/List/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->GetChildCount(), static_cast<int>(listed.size()));
    EXPECT_EQ(content->GetChild(0)->GetComponentInChildren<engine::widgets::Text>(true) != nullptr, true);
    // Both last 30 minutes: the one started first ends first.
    EXPECT_EQ(Text("Canvas/Layers/OffersLayer/List/Content/" + content->GetChild(0)->GetName() + "/Title"),
              "No Ads");

    // Ends the offers while their list is open, so the layer has to leave by itself and the button
    // has to hide, with no tap from the player.
    offers->DeactivateAll();
    Game->Tick(70);
    EXPECT_NE(layers->GetCurrentLayer(), GameView::GameLayer::Offers) << "back to the main view";
    EXPECT_FALSE(button->IsActiveInHierarchy());
}

TEST_F(OfferDialogsFlowTest, GivingUpAnOfferThatAsksForConfirmationAsksFirst) {
    Resolve<OffersSystem::OfferActivator>()->ForceActivate("NoAdsNewestOffer1", true);
    const auto offer = Offer("NoAdsNewestOffer1");
    // Set on the shared offer object before its dialog is opened, so that tapping Miss leads to
    // the question instead of ending the offer.
    offer->ShouldConfirmDeactivation = true;
    Report(GameTasks::TasksLocation::MainOnCloseDialog);
    ASSERT_NE(OfferDialog(), nullptr);

    Game->Tap(std::string(OfferDialogPath) + "/Miss");
    Game->Tick(30);
    EXPECT_TRUE(offer->IsActive()) << "it asks first";
    const std::string confirm = "Canvas/DialogLayer/PopUpLayer/OppositeConfirmDialogPanel";
    ASSERT_NE(Game->Find(confirm), nullptr);
    // The labels run opposite to a usual question: Confirm gives the offer up, and Decline,
    // labelled Buy, keeps it.
    EXPECT_EQ(Text(confirm + "/Confirm"), "Miss It");
    EXPECT_EQ(Text(confirm + "/Decline"), "Buy");

    Game->Tap(confirm + "/Decline");
    Game->Tick(30);
    EXPECT_TRUE(offer->IsActive()) << "declined: it runs on";

    // Opened directly through the dialog manager this time, with no calm point reported, to reach
    // the same question and take the other answer.
    Resolve<OffersSystem::OfferDialogManager>()->Open(offer);
    Game->Tick(30);
    Game->Tap(std::string(OfferDialogPath) + "/Miss");
    Game->Tick(30);
    Game->Tap(confirm + "/Confirm");
    Game->Tick(30);
    EXPECT_FALSE(offer->IsActive()) << "confirmed: it ends";
}

}  // namespace
}  // namespace ProjectUtils
