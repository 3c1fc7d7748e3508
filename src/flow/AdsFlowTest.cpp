#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ads/banner/Banner.h"
#include "ads/banner/BannerPolicy.h"
#include "ads/gate/StoreVersionLoadTask.h"
#include "ads/gate/VersionManager.h"
#include "ads/interstitial/InterstitialHandlers.h"
#include "ads/interstitial/InterstitialLauncher.h"
#include "ads/launch/RewardedVideoHandlers.h"
#include "ads/mediation/Ads.h"
#include "ads/mediation/AppLovinService.h"
#include "ads/pass/RewardedVideoPass.h"
#include "ads/standin/StandInAdsView.h"
#include "ads/state/State.h"
#include "ads/state/Timer.h"
#include "ads/state/TimerHandlers.h"
#include "ads/video/CounterBasedReward.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/loop/Calendar.h"
#include "core/loop/Ticker.h"
#include "core/money/Balance.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/RewardedVideoRewardActivator.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "frame/session/ISessionTask.h"
#include "platform/testing/TempFolder.h"
#include "rewards/seams/IInterstitialState.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/scene/loading/DefaultLoadIndicator.h"
#include "shell/tasks/TasksQueue.h"

namespace ProjectUtils {
namespace {

// The whole game with the ads' desktop stand-in, which loads in a tenth of a second and shows an
// ad for one.
class AdsFlowTest : public ::testing::Test {
protected:
    // The console is silenced before the game exists, so its start-up stays quiet too. A failed
    // ASSERT here keeps the test body from running, while TearDown still runs.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game = Testing::HeadlessGame::WithStandInAds(Folder.Path());
        Game->Game->Start();
        ASSERT_TRUE(Game->StartNewLife("Kim"));
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
    }
    // The game goes first, so whatever it logs on the way out is still silenced.
    void TearDown() override {
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    // Gives shared ownership of a service from the project context. Locals of a test body are
    // released before TearDown destroys the game.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }
    // Searches the persistent scene, where the banner and the test ad live; Game->Find serves the
    // screens' own objects. Null means there is no such object.
    engine::GameObject* Persistent(std::string_view name) {
        return Game->Engine().GetScenes().GetPersistentScene().Find(name);
    }
    // A banner that was never created and one that is switched off both count as not shown, so
    // this may be asked at any time.
    bool BannerShown() {
        engine::GameObject* banner = Persistent("BannerStub");
        return banner != nullptr && banner->IsActiveInHierarchy();
    }
    // A press and release on the middle of a persistent object, then a frame.
    void TapPersistent(std::string_view path) {
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on.
        engine::GameObject* object = Persistent(path);
        ASSERT_NE(object, nullptr) << path;
        // Corners 0 and 2 are opposite ones, so their average is the middle of the object. Both
        // pointer events are queued before the one frame that handles them.
        const auto corners = object->GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Game->Tick();
    }
    // The bottom edge of the object, in canvas units from the bottom of the screen.
    float Bottom(std::string_view path) {
        // The object must exist, as the result of Find is used at once.
        return Game->Find(path)->GetRectTransform().GetWorldCorners()[0].Y;
    }

    // A missing object gives "(missing)", so a comparison fails with a readable value. An object
    // that is found must carry a Text component.
    std::string Text(std::string_view path) {
        engine::GameObject* object = Game->Find(path);
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "(missing)";
    }
    // As with the banner, an ad object not created yet counts as not shown.
    bool TestAdShown() {
        engine::GameObject* ad = Persistent("TestAd");
        return ad != nullptr && ad->IsActiveInHierarchy();
    }

    // Ends with a slash, so a panel's name can follow directly. It has to become a std::string
    // before another string is added to it.
    static constexpr std::string_view Popups = "Canvas/DialogLayer/PopUpLayer/";
    // The stand-in's second of showing, in frames, and a little more.
    static constexpr int AdFrames = 70;

    // Declared before the game, so the folder is destroyed after it.
    platform::testing::TempFolder Folder;
    std::unique_ptr<Testing::HeadlessGame> Game;
};

TEST_F(AdsFlowTest, WithALevelTwoJobTheBannerShowsAtTheBottomAndTheInterfaceMovesAboveIt) {
    Game->Tick(30);
    EXPECT_FALSE(BannerShown()) << "no job above level 1 yet";
    // With no banner the main view reaches down to the screen's edge.
    EXPECT_FLOAT_EQ(Bottom("Canvas/MainView"), 0.0f);

    // The job is activated by name in the items, with no visit to the job screen.
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
    Game->Tick(30);
    ASSERT_TRUE(BannerShown());
    EXPECT_TRUE(Resolve<Ads::IBanner>()->IsVisible());
    engine::GameObject* banner = Persistent("BannerStub");
    const auto corners = banner->GetRectTransform().GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].Y, 0.0f) << "at the bottom of the screen";
    EXPECT_FLOAT_EQ(corners[2].Y - corners[0].Y, 90.0f);
    EXPECT_EQ(banner->Find("Label")->GetComponent<engine::widgets::Text>()->GetText(), "Test banner");
    // The banner's 90 units and the gap of 20 make 110.
    EXPECT_FLOAT_EQ(Bottom("Canvas/MainView"), 110.0f) << "above the banner with a 20-unit gap";
    EXPECT_FLOAT_EQ(Bottom("Canvas/Layers"), 110.0f);
}

TEST_F(AdsFlowTest, ABannerFreeLayerHidesTheBannerUntilItCloses) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
    Game->Tick(30);
    ASSERT_TRUE(BannerShown());

    auto layers = Resolve<GameView::LayersManager>();
    // The job stays active throughout, so the layer is the only thing that changes between the
    // three checks.
    layers->OpenLocation(GameView::GameLayer::Slots);
    Game->Tick(30);
    ASSERT_EQ(layers->GetCurrentLayer(), GameView::GameLayer::Slots);
    EXPECT_FALSE(BannerShown());
    EXPECT_FLOAT_EQ(Bottom("Canvas/MainView"), 0.0f) << "nothing to keep clear of";

    layers->OpenMainLocation();
    Game->Tick(30);
    EXPECT_TRUE(BannerShown()) << "an ordinary layer keeps it";
}

TEST_F(AdsFlowTest, NoAdsTakesTheBannerAway) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
    Game->Tick(30);
    ASSERT_TRUE(BannerShown());
    // The one call that turns interstitials off must take the banner away as well, both its object
    // on screen and the visibility that IBanner reports.
    Resolve<RewardSystem::IInterstitialState>()->DisableInterstitial();
    Game->Tick(5);
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(Resolve<Ads::IBanner>()->IsVisible());
}

TEST_F(AdsFlowTest, ARewardedVideoCoversTheWindowWithTheTestAdThenRewards) {
    auto video = Resolve<Ads::IRewardedVideo>();
    Game->Tick(30);
    ASSERT_TRUE(video->IsAvailable()) << "loaded by the stand-in";
    // Three outcomes are told apart: empty while the callback has not run, true for a reward and
    // false for none. A callback that never comes therefore fails both later comparisons. The
    // lambda holds this variable by reference.
    std::optional<bool> result;
    video->Show(Ads::RewardedVideoLocation::CoinsStore, [&](bool rewarded) { result = rewarded; });
    Game->Tick(2);
    engine::GameObject* ad = Persistent("TestAd");
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->IsActiveInHierarchy());
    EXPECT_EQ(ad->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(), "Test ad");
    EXPECT_EQ(ad->Find("Countdown")->GetComponent<engine::widgets::Text>()->GetText(), "1");
    Game->Tick(70);
    ASSERT_EQ(result, true);
    // The pointer taken before is read again after the ad, so the ad's object has to be hidden
    // when it ends, not destroyed.
    EXPECT_FALSE(ad->IsActiveInHierarchy());

    Game->Tick(30);
    ASSERT_TRUE(video->IsAvailable()) << "the next one loaded";
    // Emptied so that the value checked below can only come from the second showing.
    result.reset();
    video->Show(Ads::RewardedVideoLocation::CoinsStore, [&](bool rewarded) { result = rewarded; });
    Game->Tick(2);
    // Tapped after two frames, long before the ad's second is over, so the video counts as not
    // watched.
    TapPersistent("TestAd/Close");
    Game->Tick(2);
    EXPECT_EQ(result, false) << "closed early: no reward";
}

TEST_F(AdsFlowTest, TheAdsStartWithTheirStateTheClockFarFromAnyAdAndTheGateOpen) {
    auto state = Resolve<Ads::State>();
    EXPECT_TRUE(state->InterstitialEnabled);
    EXPECT_TRUE(state->RewardedVideoEnabled);
    // The timer alone would already allow an ad at the start. The wait of 90 s after the start,
    // seen in the interstitial test, is therefore a rule of its own.
    EXPECT_GT(Resolve<Ads::Timer>()->GetTimeSinceLastAd(), std::chrono::seconds(90));
    EXPECT_TRUE(Resolve<Ads::VersionManager>()->CouldShowInterstitials()) << "no load task closes the gate";
    for (const auto& task : Game->Game->GetContexts().Project().ResolveAll<ISessionTask>()) {
        // The cast gives null for a task of another class, so one registered version load task is
        // enough to fail this.
        EXPECT_EQ(dynamic_cast<Ads::StoreVersionLoadTask*>(task.get()), nullptr);
    }
    EXPECT_TRUE(Resolve<Ads::IConsentService>()->AppTrackingStatus()) << "the stand-in has started";
    EXPECT_FALSE(Resolve<Ads::RewardedVideoPass>()->IsActive());
}

TEST_F(AdsFlowTest, TheLandedRewardsAndPricesAnswerToTheOneLocationList) {
    // A lookup is built here from the activators registered in the project context, so a location
    // passes only if the game really registers one for it.
    const Ads::RewardedVideoRewardActivator activators(
        Game->Game->GetContexts().Project().ResolveAll<Ads::IRewardedVideoRewardActivator>());
    for (const Ads::RewardedVideoLocation location :
         {Ads::RewardedVideoLocation::JobQuit, Ads::RewardedVideoLocation::EducationQuit,
          Ads::RewardedVideoLocation::LifeTimeAlert, Ads::RewardedVideoLocation::TimeStop,
          Ads::RewardedVideoLocation::BusinessUpgrade, Ads::RewardedVideoLocation::BusinessCollectAll,
          Ads::RewardedVideoLocation::VizoradoUpgrade}) {
        // The location's number is printed on failure, as the enum has no text of its own here.
        EXPECT_NE(activators.GetActivator(location), nullptr) << static_cast<int>(location);
    }
    EXPECT_EQ(activators.GetActivator(Ads::RewardedVideoLocation::GameOver), nullptr)
        << "the game-over dialog acts on completion";
}

TEST_F(AdsFlowTest, TheRewardedVideoHandlersRunInTheirOrderAroundTheOneDecoratedVideo) {
    const auto& handlers = Resolve<Ads::RewardedVideoHandlersDispatcher>()->Handlers();
    std::vector<std::string> kinds;
    for (const auto& handler : handlers) {
        // typeid on a reference to a polymorphic object names the object's real class, not the
        // handler interface.
        const auto& object = *handler;
        kinds.push_back(typeid(object).name());
    }
    // The whole list is compared, so a handler that is added, missing or moved fails the test.
    EXPECT_EQ(kinds, (std::vector<std::string>{typeid(Ads::BoostersRewardedVideoHandler).name(),
                                               typeid(Ads::LoadIndicatorRewardedVideoHandler).name(),
                                               typeid(Ads::TimerRewardedVideoHandler).name(),
                                               typeid(Ads::StatisticsRewardedVideoHandler).name()}));
    // What the game resolves as the rewarded video must be the decorator; a bare video would never
    // call the handlers.
    EXPECT_NE(dynamic_cast<Ads::RewardedVideoHandlersDecorator*>(Resolve<Ads::IRewardedVideo>().get()),
              nullptr);
}

TEST_F(AdsFlowTest, TheInterstitialHandlersRunInTheirOrderAroundTheTwiceDecoratedInterstitial) {
    std::vector<std::string> kinds;
    for (const auto& handler : Resolve<Ads::InterstitialHandlersDispatcher>()->Handlers()) {
        const auto& object = *handler;
        kinds.push_back(typeid(object).name());
    }
    // Checked before the cut to four, because resize would fill a shorter list up with empty
    // names. Unlike the video's list, this one may go on after the four, and only its head has to
    // keep this order.
    ASSERT_GE(kinds.size(), 4u);
    kinds.resize(4);  // then the screens that report the calm point
    EXPECT_EQ(kinds, (std::vector<std::string>{typeid(Ads::BoostersInterstitialHandler).name(),
                                               typeid(Ads::StatisticsInterstitialHandler).name(),
                                               typeid(Ads::LoadIndicatorInterstitialHandler).name(),
                                               typeid(Ads::TimerInterstitialHandler).name()}));
    // The cast sees only the outermost wrapper, so the handlers' decorator must be the one on the
    // outside.
    EXPECT_NE(dynamic_cast<Ads::InterstitialHandlersDecorator*>(Resolve<Ads::IInterstitial>().get()),
              nullptr);
}

// Walks through one full viewing and one cut short. The first moves the counter from 0 to 1 and
// pays 500; the second changes neither.
TEST_F(AdsFlowTest, TheMainScreensCoinsButtonPaysTheGrowingRewardAndItsDialogStaysOpen) {
    Game->Tick(30);
    auto coins = Resolve<GameCore::Balance>();
    // Taken before the video, so the check is on the gain of 500 and not on the size of the
    // starting balance.
    const BigNumber before = coins->Value();
    Game->Tap("Canvas/MainView/Content/CoinsVideoButton");
    Game->Tick(30);
    const std::string dialog = std::string(Popups) + "CoinsRewardedVideoDialogPanel";
    ASSERT_NE(Game->Find(dialog), nullptr);
    EXPECT_EQ(Text(dialog + "/Progress/Track/Counter"), "0 of 10");
    EXPECT_EQ(Text(dialog + "/Progress/Reward"), "Reward: 500");

    Game->Tap(dialog + "/VideoButton");
    Game->Tick(2);
    ASSERT_TRUE(TestAdShown());
    Game->Tick(AdFrames);
    EXPECT_FALSE(TestAdShown());
    // The ad is gone by now; these frames let the payment and the dialog's new texts arrive.
    Game->Tick(30);
    EXPECT_EQ(coins->Value(), before + BigNumber(500));
    ASSERT_NE(Game->Find(dialog), nullptr) << "the coins choice stays open";
    EXPECT_EQ(Text(dialog + "/Progress/Track/Counter"), "1 of 10");

    Game->Tick(30);
    Game->Tap(dialog + "/VideoButton");
    Game->Tick(2);
    ASSERT_TRUE(TestAdShown());
    TapPersistent("TestAd/Close");
    Game->Tick(30);
    EXPECT_EQ(coins->Value(), before + BigNumber(500)) << "closed early: nothing";
    // An ad closed early must not count as a step towards the ten either.
    EXPECT_EQ(Resolve<Ads::VideoReward::CounterBasedReward>()->Counter(), 1u);

    // Closing the choice reports a result of its own. It must not undo the step already earned, so
    // the counter is read once more.
    Resolve<GameView::DialogManager>()->Close();
    Game->Tick(5);
    EXPECT_EQ(Resolve<Ads::VideoReward::CounterBasedReward>()->Counter(), 1u)
        << "the choice's closing reports false, which takes nothing";
}

TEST_F(AdsFlowTest, TheItemsAtRiskAlertOffersTheCoinsVideo) {
    Game->Tick(30);
    // Opened by name, so no items have to be brought into danger first.
    Resolve<GameView::DialogManager>()->Open("ItemsAlert");
    Game->Tick(30);
    const std::string video = std::string(Popups) + "ItemsAlertDialogPanel/Video";
    ASSERT_NE(Game->Find(video), nullptr);
    ASSERT_TRUE(Game->Find(video)->IsActiveInHierarchy()) << "the ads serve it";
    EXPECT_EQ(Text(video + "/Label"), "Free coins");
    Game->Tap(video);
    Game->Tick(30);
    const std::string choice = std::string(Popups) + "CoinsRewardedVideoDialogPanel";
    ASSERT_NE(Game->Find(choice), nullptr);
    // The panel is the same one the main screen's coins button opens. The location tells the two
    // entrances apart, so it must be the alert's.
    EXPECT_EQ(Game->Find(choice)->GetComponent<Ads::RewardedVideoComponent>()->GetLocation(),
              Ads::RewardedVideoLocation::CoinsAlert);
}

TEST_F(AdsFlowTest, ClosingADialogOnTheMainScreenBringsAnInterstitialOnceTheTimeRulesAllow) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
    auto dialogs = Resolve<GameView::DialogManager>();
    // Opens and closes a dialog that has nothing to do with interstitials; the closing is what may
    // bring the ad. The two frames after it are enough for an ad to appear, and far too few for
    // one to end.
    const auto closeADialog = [&] {
        dialogs->Open("CoinsRewardedVideo");
        Game->Tick(5);
        dialogs->Close();
        Game->Tick(2);
    };
    Game->Tick(30);
    closeADialog();
    EXPECT_FALSE(TestAdShown()) << "within 90 s of the start";

    // The clock is moved by hand past the 90 s, which saves thousands of frames.
    Game->LocalClock->Advance(91);
    closeADialog();
    ASSERT_TRUE(TestAdShown());
    EXPECT_EQ(Persistent("TestAd")->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(),
              "Test ad");
    // The counter is read through the concrete class, so the cast must succeed before it is used.
    auto* indicator =
        dynamic_cast<GameView::DefaultLoadIndicator*>(Resolve<GameView::ILoadIndicator>().get());
    ASSERT_NE(indicator, nullptr);
    EXPECT_GT(indicator->ShowCounters(), 0);
    Game->Tick(AdFrames);
    EXPECT_FALSE(TestAdShown());
    // Back at zero, so each show of the indicator was matched by a hide once the ad ended.
    EXPECT_EQ(indicator->ShowCounters(), 0);
    EXPECT_EQ(Resolve<Ads::State>()->InterstitialGameViewsCount, 1u);
    EXPECT_FALSE(Resolve<GameTasks::TasksQueue>()->IsRunning()) << "the task ended with the ad";

    Game->Tick(30);
    // 89 s and then 1 s more reach the limit in two steps: the first closing must bring no ad, the
    // second must. This pins the wait between two ads to about 90 s.
    Game->LocalClock->Advance(89);
    closeADialog();
    EXPECT_FALSE(TestAdShown()) << "within 90 s of the last one";
    Game->LocalClock->Advance(1);
    closeADialog();
    EXPECT_TRUE(TestAdShown());
}

TEST_F(AdsFlowTest, TheWelfareAlertsVideoOpensItsChoiceAndTheTestAdRestoresTheWeakerWelfare) {
    Game->Tick(30);
    ASSERT_TRUE(Resolve<Ads::IRewardedVideo>()->IsAvailable());
    auto welfare = Resolve<GameCore::WelfareGroup>();
    // Health is the weaker, far from full.
    welfare->Health()->Set(20.0);
    // Happiness at 60 stays above health at 20, which makes health the one the alert offers to
    // restore. With the values swapped, the label and the choice panel's name would no longer
    // match.
    welfare->Happiness()->Set(60.0);
    // Read after the value is set, so the growth checked at the end can only come from what
    // follows.
    const double before = welfare->Health()->Value();
    Resolve<GameView::DialogManager>()->Open("WelfareAlert");
    Game->Tick(30);
    const std::string alert = "Canvas/DialogLayer/PopUpLayer/WelfareAlertDialogPanel";
    ASSERT_NE(Game->Find(alert + "/Video"), nullptr);
    ASSERT_TRUE(Game->Find(alert + "/Video")->IsActiveInHierarchy()) << "the ads offer the video";
    EXPECT_EQ(Game->Find(alert + "/Video/Label")->GetComponent<engine::widgets::Text>()->GetText(),
              "Restore health");
    Game->Tap(alert + "/Video");
    Game->Tick(30);

    const std::string choice = "Canvas/DialogLayer/PopUpLayer/HealthRewardedVideoDialogPanel";
    ASSERT_NE(Game->Find(choice), nullptr);
    Game->Tap(choice + "/VideoButton");
    Game->Tick(2);
    // The pointer is kept across the showing and read again afterwards, as the ad's object is
    // hidden and not destroyed.
    engine::GameObject* ad = Persistent("TestAd");
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->IsActiveInHierarchy());
    // The stand-in's second of showing, in frames.
    Game->Tick(70);
    EXPECT_FALSE(ad->IsActiveInHierarchy());
    Game->Tick(30);
    EXPECT_EQ(Game->Find(choice), nullptr) << "the choice closes after the video";
    EXPECT_EQ(Game->Find(alert), nullptr) << "and the alert with it";
    // Only a rise is asked for, not its amount.
    EXPECT_GT(welfare->Health()->Value(), before);
    EXPECT_EQ(Resolve<Ads::State>()->RewardedVideoGameViewsCount, 1u);
}

// The health warning holds the days while it is read, and so does the video's choice opened over
// it; each lets go once, and the days run again when both are closed.
TEST_F(AdsFlowTest, TheWelfareAlertAndTheChoiceOverItHoldTheDaysUntilBothClose) {
    Game->Tick(30);
    auto welfare = Resolve<GameCore::WelfareGroup>();
    welfare->Health()->Set(20.0);
    auto calendar = Resolve<GameCore::Calendar>();
    auto ticker = Resolve<GameView::Ticker>();
    // The days must be running at first, or the pause found below would prove nothing about the
    // warning.
    ASSERT_FALSE(ticker->IsPaused());
    Resolve<GameView::DialogManager>()->Open("WelfareAlert");
    Game->Tick(30);
    // Read once the alert has settled, so days that pass while it opens do not matter.
    const auto day = calendar->GetTimeInGame();
    // 300 frames is the span in which at least four days pass at the end of this test, so a
    // calendar still running would be noticed here.
    Game->Tick(5 * 60);
    EXPECT_EQ(calendar->GetTimeInGame(), day) << "no day passes under the warning";
    EXPECT_TRUE(ticker->IsPaused());

    const std::string alert = "Canvas/DialogLayer/PopUpLayer/WelfareAlertDialogPanel";
    Game->Tap(alert + "/Video");
    Game->Tick(30);
    const std::string choice = "Canvas/DialogLayer/PopUpLayer/HealthRewardedVideoDialogPanel";
    ASSERT_NE(Game->Find(choice), nullptr);
    Game->Tick(5 * 60);
    EXPECT_EQ(calendar->GetTimeInGame(), day) << "nor under the choice that covers it";
    Game->Tap(choice + "/CloseButton");
    Game->Tick(30);
    ASSERT_EQ(Game->Find(choice), nullptr);
    ASSERT_TRUE(Game->Find(alert)->IsActiveInHierarchy()) << "back to the warning";
    // Closing the choice must let go of its own hold only. If it released the warning's hold too,
    // days would pass in these 180 frames.
    Game->Tick(3 * 60);
    EXPECT_EQ(calendar->GetTimeInGame(), day);

    Game->Tap(alert + "/Close");
    Game->Tick(30);
    ASSERT_EQ(Game->Find(alert), nullptr);
    EXPECT_FALSE(ticker->IsPaused()) << "every hold let go once";
    Game->Tick(5 * 60);
    // The same 300 frames that brought no day under the dialogs now bring at least four. The lower
    // bound leaves room for where in a day the count began.
    EXPECT_GE((calendar->GetTimeInGame() - day).count(), 4);
}

}  // namespace
}  // namespace ProjectUtils
