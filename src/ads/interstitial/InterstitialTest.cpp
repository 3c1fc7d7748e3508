/*
 * Tests the launcher, the show behaviour and the queue task against a fake ad wrapped in the real
 * conditions, handlers and timer. InterstitialWorld builds that stack with conditions that pass,
 * so a test breaks one thing and watches the launcher's answer. Time moves only when a test
 * advances a clock: the ad clock, the server time and the engine's ticks are separate. A shown ad
 * stays open until Finish, which runs its completion and so the handlers behind it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ads/interstitial/InterstitialConditions.h"
#include "ads/interstitial/InterstitialHandlers.h"
#include "ads/interstitial/InterstitialLauncher.h"
#include "ads/interstitial/InterstitialShowBehaviour.h"
#include "ads/interstitial/InterstitialTask.h"
#include "ads/revenue/AdsViewDispatcher.h"
#include "ads/state/TimerHandlers.h"
#include "ads/testing/AdsWorld.h"
#include "ads/testing/LaunchFakes.h"
#include "core/catalogue/JobLibrary.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueue.h"

namespace Ads {
namespace {

using ::testing::ElementsAre;
using Testing::Seconds;

// An interstitial the test loads and ends; a failed display ends it at once.
class FakeInterstitial final : public IInterstitial {
public:
    bool IsAvailable() const override { return Loaded; }
    // A failed display is still counted in Shown, but its handler runs inside this call and never
    // reaches Pending, so such a test must not call Finish for it. The handler is called unchecked
    // and so must not be empty.
    void Show(std::function<void()> completionHandler) override {
        ++Shown;
        if (FailToDisplay) {
            completionHandler();
            return;
        }
        Pending.push_back(std::move(completionHandler));
    }
    // Ends the oldest open ad. Pending must not be empty, since front() on an empty vector is
    // undefined.
    void Finish() {
        auto handler = std::move(Pending.front());
        // Taken off the list before it is called, so a handler that shows another ad can append to
        // Pending without upsetting this step.
        Pending.erase(Pending.begin());
        handler();
    }

    bool Loaded = true;
    bool FailToDisplay = false;
    int Shown = 0;
    std::vector<std::function<void()>> Pending;
};

// One log behind three interfaces, so a test can compare the order of calls across the statistics,
// the view handlers and the interstitial handlers.
class Journal final : public IInterstitialHandler, public IAdsViewHandler, public Statistics::IReporter {
public:
    void OnStartInterstitial() override { Lines.push_back("start"); }
    void OnFinishInterstitial() override { Lines.push_back("finish"); }
    void OnRewardedVideoView(const AdViewCounts& state) override {
        Lines.push_back("rewarded view " + std::to_string(state.RewardedVideoTotalViewsCount));
    }
    void OnInterstitialView(const AdViewCounts& state) override {
        Lines.push_back("interstitial view " + std::to_string(state.InterstitialTotalViewsCount));
    }
    // Events are dropped, which keeps the expected lines down to user properties, views, start and
    // finish.
    void LogEvent(std::string_view, const Parameters&) override {}
    void SetUserProps(const Statistics::UserProps& properties) override {
        for (const auto& [key, value] : properties) {
            // The properties must hold std::uint32_t; std::get throws std::bad_variant_access for
            // another type.
            Lines.push_back(key + "=" + std::to_string(std::get<std::uint32_t>(value)));
        }
    }
    std::vector<std::string> Lines;
};

CoreItems::JobItemPtr Job(std::string name, std::uint32_t level) {
    auto job = std::make_shared<CoreItems::JobItem>();
    job->Name = std::move(name);
    job->Level = level;
    return job;
}

// The ad with every rule of the game around it, as the composition builds it.
struct InterstitialWorld : Testing::AdsWorld {
    // Starts at launch time, so the start cooldown still blocks the ad here although the other
    // conditions pass.
    InterstitialWorld() {
        Jobs->SetItems({Job("Job1.1", 1), Job("Job2.1", 2)});
        // Job2.1 has level 2; with a best job of level 1 the conditions would refuse the ad.
        BestJob->ReportNewJob("Job2.1");
        // The order of adding is the order of the log: the statistics write the property and the
        // view first, then the journal writes its own start or finish.
        Dispatcher->AddHandler(std::make_shared<StatisticsInterstitialHandler>(
            AdState, di::Optional<Statistics::IReporter>(Log),
            std::make_shared<AdsViewDispatcher>(std::vector<std::shared_ptr<IAdsViewHandler>>{Log})));
        Dispatcher->AddHandler(Log);
        // Without this handler a finished ad would not restart the 90 s wait, and the checks after
        // Finish would see the launcher still available.
        Dispatcher->AddHandler(std::make_shared<TimerInterstitialHandler>(AdTimer));
    }

    // The order of these members matters: they are initialised from top to bottom, BestJob takes
    // Jobs, and Launcher, the last, takes the ad, the tutorial, the best job, the dispatcher and
    // the timer.
    std::shared_ptr<FakeInterstitial> Ad = std::make_shared<FakeInterstitial>();
    std::shared_ptr<Testing::FakeTutorial> Tutorial = std::make_shared<Testing::FakeTutorial>();
    std::shared_ptr<CoreItems::JobLibrary> Jobs = std::make_shared<CoreItems::JobLibrary>(
        std::vector<CoreItems::JobItemPtr>{}, std::vector<std::string>{});
    std::shared_ptr<GameCore::BestJobInfo> BestJob = std::make_shared<GameCore::BestJobInfo>(Jobs);
    std::shared_ptr<Timer> AdTimer = std::make_shared<Timer>(Clock.AsClock());
    std::shared_ptr<InterstitialHandlersDispatcher> Dispatcher =
        std::make_shared<InterstitialHandlersDispatcher>();
    std::shared_ptr<Journal> Log = std::make_shared<Journal>();
    // From the inside out: the fake ad, the conditions, the decorator that tells the handlers,
    // then the time rules. The timer and the launcher share one clock, so a single Advance moves
    // all the waits together.
    std::shared_ptr<InterstitialLauncher> Launcher = std::make_shared<InterstitialLauncher>(
        std::make_shared<InterstitialHandlersDecorator>(
            AddInterstitialConditions(Ad, AdState, Tutorial, Versions, Boosters, BestJob), Dispatcher),
        AdTimer, AdState, Clock.AsClock());
};

class InterstitialTest : public ::testing::Test, protected InterstitialWorld {
protected:
    // Puts each test just past the start cooldown, at exactly 90 s, so only the rule under test
    // can block.
    InterstitialTest() { Clock.Advance(90.0); }
};

TEST_F(InterstitialTest, NoneWithin90SecondsOfAStartASessionOrALastAd) {
    // A second world with its own clock, because the fixture's constructor has already moved past
    // the start.
    InterstitialWorld fresh;
    // The ad itself is ready, so the refusal at 89 s can come only from the time rules.
    EXPECT_TRUE(fresh.Ad->IsAvailable());
    fresh.Clock.Advance(89.0);
    EXPECT_FALSE(fresh.Launcher->IsAvailable()) << "the application has just started";
    fresh.Clock.Advance(1.0);
    EXPECT_TRUE(fresh.Launcher->IsAvailable());

    struct Case {
        const char* Name;
        std::function<void(Timer&)> Event;
    };
    const Case cases[] = {
        {"a new session or a new life", [](Timer& timer) { timer.ReportLaunch(); }},
        {"a rewarded video, rewarded or not", [](Timer& timer) { timer.ReportRewardedVideo(); }},
        {"an interstitial", [](Timer& timer) { timer.ReportInterstitial(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears what the previous case left behind: in the first pass the clock goes from 90 to
        // 190, the event falls at 190, the launcher refuses at 279 and accepts at 280.
        Clock.Advance(100.0);
        ASSERT_TRUE(Launcher->IsAvailable());
        c.Event(*AdTimer);
        Clock.Advance(89.0);
        EXPECT_FALSE(Launcher->IsAvailable());
        // Set and cleared at 89 s, while the wait still runs, which shows that the switch is read
        // at each call. It must be off again before the last second, or the final check would
        // prove nothing about the timer.
        AdState->IgnoreInterstitialCooldown = true;
        EXPECT_TRUE(Launcher->IsAvailable()) << "the development switch skips the time rules";
        AdState->IgnoreInterstitialCooldown = false;
        Clock.Advance(1.0);
        EXPECT_TRUE(Launcher->IsAvailable());
    }
}

TEST_F(InterstitialTest, EachConditionBlocksAloneEvenWhenTheTimeRulesAreSkipped) {
    // With the time rules out of the way, a refusal below can come only from the condition just
    // set.
    AdState->IgnoreInterstitialCooldown = true;
    struct Case {
        const char* Name;
        std::function<void(InterstitialWorld&)> Set;
        std::function<void(InterstitialWorld&)> Undo;
    };
    const Case cases[] = {
        {"no ads bought", [](auto& w) { w.AdState->InterstitialEnabled = false; },
         [](auto& w) { w.AdState->InterstitialEnabled = true; }},
        {"another tutorial stage runs",
         [](auto& w) {
             // The undo resets only Running and leaves the stage as it is, so the next pass also
             // shows that a stage does not block when no tutorial runs.
             w.Tutorial->Running = true;
             w.Tutorial->Stage = "Job";
         },
         [](auto& w) { w.Tutorial->Running = false; }},
        {"this version is newer than the store's",
         [](auto& w) {
             // The store version counts only once ignoring it is off; the undo turns ignoring back
             // on and leaves 1.9.0 in place.
             w.Versions->SetIgnoreStoreVersion(false);
             w.Versions->SetStoreVersion("1.9.0");
         },
         [](auto& w) { w.Versions->SetIgnoreStoreVersion(true); }},
        {"the video pass runs",
         [](auto& w) { w.Boosters->AddDuration(RewardedVideoPass::BoosterName, Seconds(1), false); },
         [](auto& w) { w.Boosters->Deactivate(RewardedVideoPass::BoosterName); }},
        {"the best job has level 1", [](auto& w) { w.BestJob->ResetCurrentGame(); },
         [](auto& w) { w.BestJob->ReportNewJob("Job2.1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Also checks the undo of the case before; a leftover block stops the test here instead of
        // hiding in the next case.
        ASSERT_TRUE(Launcher->IsAvailable());
        // The fixture inherits the world as protected, so this conversion compiles only because a
        // test body is a member of a class derived from the fixture.
        c.Set(*this);
        EXPECT_FALSE(Launcher->IsAvailable());
        c.Undo(*this);
    }
    Tutorial->Running = true;
    // Running stays true here, so the stage's name alone makes the difference from the tutorial
    // case above.
    Tutorial->Stage = std::string(InterstitialTutorialStage);
    EXPECT_TRUE(Launcher->IsAvailable()) << "its own tutorial stage may show one";
    Ad->Loaded = false;
    EXPECT_FALSE(Launcher->IsAvailable()) << "and only a loaded one";
}

TEST_F(InterstitialTest, ASecondCooldownReplacesTheFirstEvenWhenItEndsSooner) {
    EXPECT_EQ(Launcher->GetCooldownDuration(), platform::TimeSpan::zero());
    // If the longer cooldown won, the duration below would read 180 s and the ad would still be
    // blocked at 60 s.
    Launcher->SetCooldown(Seconds(180));
    Launcher->SetCooldown(Seconds(60));
    EXPECT_EQ(Launcher->GetCooldownDuration(), Seconds(60));
    // The start cooldown is long over and no ad has been shown, so only the extra cooldown can
    // refuse at 59 s; at 60 s the end itself already counts as over.
    Clock.Advance(59.0);
    EXPECT_FALSE(Launcher->IsAvailable());
    Clock.Advance(1.0);
    EXPECT_TRUE(Launcher->IsAvailable());
    EXPECT_EQ(Launcher->GetCooldownDuration(), platform::TimeSpan::zero());
}

TEST_F(InterstitialTest, HandlersHearTheEndAfterTheCallerAndAFailedDisplayCountsAsAView) {
    std::vector<std::string>& lines = Log->Lines;
    Launcher->Show([&lines] { lines.push_back("caller"); });
    // The view is counted when the ad starts, before anything is known about its display.
    EXPECT_THAT(lines, ElementsAre("total_interstitial=1", "interstitial view 1", "start"));
    Ad->Finish();
    EXPECT_THAT(lines,
                ElementsAre("total_interstitial=1", "interstitial view 1", "start", "caller", "finish"));
    EXPECT_FALSE(Launcher->IsAvailable()) << "the end is stamped on the ad clock";

    lines.clear();
    // Show would work without this wait, but the last check of the test needs it: with the first
    // ad's 90 s over, only the end of the failed one can block again.
    Clock.Advance(90.0);
    Ad->FailToDisplay = true;
    // The failed display ends within this call, so start and finish are both logged by the next
    // line, and there is no caller line because no handler was given.
    Launcher->Show({});
    EXPECT_THAT(lines, ElementsAre("total_interstitial=2", "interstitial view 2", "start", "finish"));
    EXPECT_EQ(AdState->InterstitialGameViewsCount, 2u);
    EXPECT_FALSE(Launcher->IsAvailable());
}

TEST_F(InterstitialTest, TheBoostersStandStillWhileAnInterstitialPlays) {
    // Driven directly and not through the dispatcher, so only the boosters' handler is under test.
    BoostersInterstitialHandler handler(std::make_shared<GameBoosters::AdsHandler>(Boosters, Updates));
    Boosters->AddDuration("Income", std::chrono::minutes(10), false);
    handler.OnStartInterstitial();
    // If the booster kept running, these 30 s would leave 9 min 30 s instead of the full 10
    // minutes.
    ServerTime->Advance(std::chrono::seconds(30));
    handler.OnFinishInterstitial();
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), std::chrono::minutes(10));
}

TEST_F(InterstitialTest, TheTaskShowsOnlyAtTheCalmPointAndStaysQueued) {
    GameTasks::TasksQueue queue;
    // Shared with the Transfer below, so the test can flip it after the task has taken the object.
    auto transfer = std::make_shared<bool>(false);
    struct Transfer final : GameView::ITransferState {
        explicit Transfer(std::shared_ptr<bool> moving) : Moving(std::move(moving)) {}
        bool IsTransferring() const override { return *Moving; }
        std::shared_ptr<bool> Moving;
    };
    auto task = std::make_shared<InterstitialTask>(
        Launcher, di::Optional<GameView::ITransferState>(std::make_shared<Transfer>(transfer)));
    queue.AddTask(task);
    EXPECT_EQ(task->Priority(), -1);

    for (std::string_view location :
         {GameTasks::TasksLocation::Main, GameTasks::TasksLocation::MainOnCloseDialog,
          GameTasks::TasksLocation::Global}) {
        EXPECT_FALSE(task->IsReady(location)) << location;
        task->Start(location);
        // Guards the queue against a stall: a task started where it cannot show must not stay
        // running.
        EXPECT_TRUE(task->IsCompleted()) << "elsewhere it completes at once: " << location;
    }
    EXPECT_EQ(Ad->Shown, 0);

    *transfer = true;
    // The location is right and the ad is ready, so the transfer alone holds it back, and the same
    // call succeeds once the transfer is over.
    queue.StartNextTask(GameTasks::TasksLocation::ShowInterstitial);
    EXPECT_EQ(Ad->Shown, 0) << "it waits while a collection's scene is moving";
    *transfer = false;

    queue.StartNextTask(GameTasks::TasksLocation::ShowInterstitial);
    EXPECT_EQ(Ad->Shown, 1);
    // Running until the ad's completion raises the task's flag, which Finish does below.
    EXPECT_TRUE(queue.IsRunning());
    Ad->Finish();
    EXPECT_FALSE(queue.IsRunning());
    EXPECT_TRUE(queue.HasTasks()) << "it stays queued";
    // Finish has just stamped the end of the ad and the clock has not moved since, so the launcher
    // refuses.
    queue.StartNextTask(GameTasks::TasksLocation::ShowInterstitial);
    EXPECT_EQ(Ad->Shown, 1) << "not again within 90 s";
}

TEST_F(InterstitialTest, AScreensWaitShowsOnlyWhatWasAvailableAtTheCallAndAClosingShowsOnce) {
    engine::Engine engine;
    engine::GameObject* screen = engine.GetScenes().GetActiveScene().CreateObject("Screen");
    auto* show = screen->AddComponent<InterstitialShowBehaviour>();
    // Passed in by hand, as no container builds this component here.
    show->Init(Launcher);
    const auto tick = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(0.1f);
        }
    };

    Ad->Loaded = false;
    show->WaitAndShow(0.5f);
    Ad->Loaded = true;
    // Ten ticks of 0.1 s are twice the wait asked for, so a routine started by the refused call
    // would have shown the ad by now.
    tick(10);
    EXPECT_EQ(Ad->Shown, 0) << "none was available when asked";

    show->WaitAndShow(0.5f);
    // 0.3 s of a 0.5 s wait; the five ticks after it bring the total to 0.8 s.
    tick(3);
    EXPECT_EQ(Ad->Shown, 0);
    tick(5);
    ASSERT_EQ(Ad->Shown, 1);
    Ad->Finish();

    // Engine ticks do not move the ad clock, so the 90 s after the finished ad are added here.
    Clock.Advance(90.0);
    show->ShowOnClose();
    // Disabling the object calls OnDisable on its component, which spends the armed request.
    screen->SetActive(false);
    EXPECT_EQ(Ad->Shown, 2);
    Ad->Finish();
    // Makes an ad available again, so the unchanged count below is due to the spent request and
    // not to the cooldown.
    Clock.Advance(90.0);
    screen->SetActive(true);
    screen->SetActive(false);
    EXPECT_EQ(Ad->Shown, 2) << "armed for one closing only";
}

}  // namespace
}  // namespace Ads
