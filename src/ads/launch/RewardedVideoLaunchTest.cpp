/*
 * Checks the launch rule, the launcher, the handlers around a video and the dialog's skip rule.
 * The fixture wires one launcher to a fake video, a real ticket balance, the world's pass and an
 * activator that records its grants. Cases then move the inputs by hand, by finishing the video,
 * advancing the clock or setting the balance, and compare the recorded grants and the number of
 * update posts. The handler and dialog cases build their own objects and need no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/launch/RewardedVideoDialogDelegate.h"
#include "ads/launch/RewardedVideoHandlers.h"
#include "ads/launch/RewardedVideoLaunchDelegate.h"
#include "ads/launch/RewardedVideoLauncher.h"
#include "ads/testing/AdsWorld.h"
#include "ads/testing/LaunchFakes.h"
#include "core/speedup/ads/RewardedVideoRewardActivator.h"
#include "currencies/tickets/TicketsBalance.h"
#include "currencies/tickets/TicketsManager.h"
#include "currencies/tickets/TicketsProcessor.h"
#include "currencies/tickets/testing/RewardedVideoFakes.h"

namespace Ads {
namespace {

using L = RewardedVideoLocation;
using Way = RewardedVideoLaunchWay;
using Testing::RecordingActivator;

// Counts the update posts.
struct PostCounter final : ProjectUtils::IUpdateDispatcher::IObserver {
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

// The launcher and its rule over the fake video, a real tickets balance, the pass and a
// recording activator for every location the cases grant at.
class RewardedVideoLaunchTest : public ::testing::Test {
protected:
    RewardedVideoLaunchTest() { World.Updates->AddObserver(&Counter, 0); }
    // The observer is registered by raw pointer, so it is taken off before the counter is
    // destroyed.
    ~RewardedVideoLaunchTest() override { World.Updates->RemoveObserver(&Counter); }

    // A failed ASSERT_TRUE leaves only this helper; the test that called it goes on.
    void GivePass() {
        World.Boosters->AddDuration(RewardedVideoPass::BoosterName, std::chrono::hours(1), false);
        ASSERT_TRUE(Launcher->HasPass());
    }

    // Members are built in the order declared, and later ones use earlier ones: the balance feeds
    // the tickets, the launcher needs the tickets, the activator and the video, and the rule needs
    // the launcher and the tutorial.
    Testing::AdsWorld World;
    PostCounter Counter;
    std::shared_ptr<Tickets::TicketsBalance> Balance = std::make_shared<Tickets::TicketsBalance>();
    // Health is the one place with a price here, three tickets.
    std::shared_ptr<TicketsManager> Tickets = std::make_shared<TicketsManager>(
        std::vector<std::shared_ptr<ITicketsCostComponent>>{
            std::make_shared<Testing::FixedCost>(std::vector<L>{L::Health}, 3)},
        std::make_shared<Tickets::TicketsProcessor>(Balance));
    // GameOver is left out on purpose of the cases that need a place where nothing is granted.
    std::shared_ptr<RecordingActivator> Granted = std::make_shared<RecordingActivator>(
        std::vector<L>{L::Health, L::JobQuit, L::TicketsMain, L::MetaSpeedUp});
    std::shared_ptr<Testing::FakeRewardedVideo> Video = std::make_shared<Testing::FakeRewardedVideo>();
    std::shared_ptr<RewardedVideoLauncher> Launcher = std::make_shared<RewardedVideoLauncher>(
        std::make_shared<RewardedVideoRewardActivator>(
            std::vector<std::shared_ptr<IRewardedVideoRewardActivator>>{Granted}),
        World.Updates, Tickets, World.Pass, Video);
    // Held as the fake type so that a case can switch Running, while the rule sees only the
    // interface.
    std::shared_ptr<Testing::FakeTutorial> Tutorial = std::make_shared<Testing::FakeTutorial>();
    RewardedVideoLaunchDelegate Rule{Launcher, std::shared_ptr<Tutorial::ITutorialProgress>(Tutorial),
                                     World.AdState};
};

// All rows share one fixture, so each row sets the tutorial, the videos flag and the pass again
// before it asks.
TEST_F(RewardedVideoLaunchTest, TheRulePicksTheWayByTutorialLocationVideosAndPass) {
    struct Case {
        const char* Name;
        bool Tutorial;
        bool VideosOn;
        bool Pass;
        L Location;
        Way Expected;
    };
    const Case cases[] = {
        {"TutorialTicketsMain", true, true, false, L::TicketsMain, Way::RewardImmediately},
        {"TutorialGameOver", true, true, false, L::GameOver, Way::RewardImmediately},
        {"JobQuitVideosOff", false, false, false, L::JobQuit, Way::RewardImmediately},
        {"EducationQuit", false, true, false, L::EducationQuit, Way::RewardImmediately},
        {"TicketsMainVideosOff", false, false, true, L::TicketsMain, Way::RewardImmediately},
        {"TicketsMainWithPass", false, true, true, L::TicketsMain, Way::Pass},
        {"TicketsDialogNoPass", false, true, false, L::TicketsDialog, Way::Video},
        {"GameOverAsks", false, true, false, L::GameOver, Way::UserChoice},
        {"GameOverAsksEvenWithPassAndVideosOff", false, false, true, L::GameOver, Way::UserChoice},
        {"CoinsStoreAsks", false, true, false, L::CoinsStore, Way::UserChoice},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ lets the loop go on after a failure, so the trace tells which row failed.
        SCOPED_TRACE(c.Name);
        Tutorial->Running = c.Tutorial;
        World.AdState->RewardedVideoEnabled = c.VideosOn;
        if (c.Pass) {
            World.Boosters->AddDuration(RewardedVideoPass::BoosterName, std::chrono::hours(1), false);
        } else {
            // Takes away a pass left by an earlier row. Without it TicketsDialogNoPass, which
            // follows TicketsMainWithPass, would get Pass instead of Video.
            World.Boosters->Deactivate(RewardedVideoPass::BoosterName);
        }
        EXPECT_EQ(Rule.GetLaunchWay({c.Location, {}}), c.Expected);
    }
}

// Covers each dialog name, with None and GameOver standing for the places that have no entry and
// fall to the default.
TEST_F(RewardedVideoLaunchTest, EachKindOfPlaceAsksInItsOwnDialogAndOnlyCoinsAndPetsStayOpen) {
    struct Case {
        L Location;
        const char* Dialog;
        bool Closes;
    };
    const Case cases[] = {
        {L::GameOver, "RewardedVideo", true},           {L::None, "RewardedVideo", true},
        {L::CoinsStore, "CoinsRewardedVideo", false},   {L::CoinsBankrupt, "CoinsRewardedVideo", false},
        {L::PetSkin, "PetRewardedVideo", false},        {L::MetaSpeedUp, "SpeedUpRewardedVideo", true},
        {L::JobSpeedUp, "SpeedUpRewardedVideo", true},  {L::Health, "HealthRewardedVideo", true},
        {L::Happiness, "HappinessRewardedVideo", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Location));
        EXPECT_EQ(Rule.GetUserChoiceDialogName({c.Location, {}}), c.Dialog);
        EXPECT_EQ(Rule.ShouldCloseUserChoiceDialog({c.Location, {}}), c.Closes);
    }
}

TEST_F(RewardedVideoLaunchTest, AtOnceGrantsThroughTheActivatorAndPostsOnce) {
    Launcher->RewardImmediately({L::JobQuit, "Job1.1"});
    // The last field is the paid-with-tickets flag, false for a reward given at once.
    EXPECT_EQ(Granted->Calls, (std::vector<RecordingActivator::Call>{{L::JobQuit, "Job1.1", false}}));
    EXPECT_EQ(Counter.Posts, 1);
    // A place without an activator grants nothing, and its screen does the work.
    Launcher->RewardImmediately({L::GameOver, {}});
    // The list still holds just the JobQuit grant. Grant posts an update for this call too, which
    // is why the post count is checked before it.
    EXPECT_EQ(Granted->Calls.size(), 1u);
}

TEST_F(RewardedVideoLaunchTest, AVideoIsOnScreenUntilItEndsAndOnlyARewardedOneGrants) {
    Video->Loaded = false;
    EXPECT_EQ(Launcher->GetVideoState({}), RewardedVideoState::AdNotLoaded);
    Video->Loaded = true;
    EXPECT_EQ(Launcher->GetVideoState({}), RewardedVideoState::AdAvailable);

    std::vector<bool> results;
    Launcher->ShowVideo({L::Health, "Health"}, [&results](bool result) { results.push_back(result); });
    // The visible state wins although the fake video is still loaded.
    EXPECT_EQ(Launcher->GetVideoState({}), RewardedVideoState::AdVisible);
    // An unrewarded end lowers the visible flag and reports false, but neither grants nor posts.
    Video->Finish(false);
    EXPECT_EQ(Launcher->GetVideoState({}), RewardedVideoState::AdAvailable);
    EXPECT_TRUE(Granted->Calls.empty()) << "closed early";
    EXPECT_EQ(Counter.Posts, 0);

    Launcher->ShowVideo({L::Health, "Health"}, [&results](bool result) { results.push_back(result); });
    Video->Finish(true);
    // Both ends reached their completion handler, the early close as well as the rewarded one.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(Granted->Calls, (std::vector<RecordingActivator::Call>{{L::Health, "Health", false}}));
    EXPECT_EQ(Counter.Posts, 1);
}

TEST_F(RewardedVideoLaunchTest, TheVideosLateEndAfterTheLauncherIsGoneStillCompletes) {
    bool completed = false;
    Launcher->ShowVideo({L::GameOver, {}}, [&completed](bool result) { completed = result; });
    Launcher.reset();
    Video->Finish(true);
    EXPECT_TRUE(completed);
}

// The numbers follow a cooldown of 30 seconds that belongs to the pass and not to a place: it is
// started at TicketsMain and read at CoinsStore.
TEST_F(RewardedVideoLaunchTest, ThePassGrantsAsAVideoAndStartsOneCooldownForEveryPlace) {
    EXPECT_FALSE(Launcher->IsPassInCooldown({L::TicketsMain, {}})) << "no pass, no cooldown";
    GivePass();
    // Owning the pass starts nothing; only a use does.
    EXPECT_FALSE(Launcher->IsPassInCooldown({L::TicketsMain, {}}));
    Launcher->UsePass({L::TicketsMain, {}});
    // A pass is recorded with the same false flag as a video, so an activator cannot tell the two
    // apart by it.
    EXPECT_EQ(Granted->Calls, (std::vector<RecordingActivator::Call>{{L::TicketsMain, "", false}}));
    EXPECT_EQ(Counter.Posts, 1);
    World.Clock.Advance(10.0);
    EXPECT_TRUE(Launcher->IsPassInCooldown({L::CoinsStore, "x"}));
    // 10 of the 30 seconds have passed, so 20 remain, whatever the place or item asked about.
    EXPECT_EQ(Launcher->GetPassRemainCooldown({L::CoinsStore, {}}), Testing::Seconds(20));
    World.Clock.Advance(20.0);
    // 10 + 20 seconds reach the full 30, and the pass is ready again.
    EXPECT_FALSE(Launcher->IsPassInCooldown({L::TicketsMain, {}}));
    // Without the booster the remaining time still counts from the last use.
    Launcher->UsePass({L::TicketsMain, {}});
    // The clock has not moved since the second use, so all 30 seconds remain, yet IsPassInCooldown
    // answers false because it first asks whether there is a pass.
    World.Boosters->Deactivate(RewardedVideoPass::BoosterName);
    EXPECT_FALSE(Launcher->IsPassInCooldown({L::TicketsMain, {}}));
    EXPECT_EQ(Launcher->GetPassRemainCooldown({L::TicketsMain, {}}), Testing::Seconds(30));
}

TEST_F(RewardedVideoLaunchTest, TicketsPayThePriceAndGrantForTicketsButNeverBelowIt) {
    // One ticket short of the price of 3: the spending is refused, so the balance, the grants and
    // the posts all stay as they were.
    Balance->Set(2);
    EXPECT_EQ(Launcher->GetRequiredTicketsCount({L::Health, {}}), 3u);
    EXPECT_EQ(Launcher->GetRequiredTicketsCount({L::GameOver, {}}), 1u) << "no price: one ticket";
    EXPECT_FALSE(Launcher->IsTicketsAvailable({L::Health, {}}));
    Launcher->UseTickets({L::Health, "Health"});
    EXPECT_EQ(Balance->Value(), 2u);
    EXPECT_TRUE(Granted->Calls.empty());
    EXPECT_EQ(Counter.Posts, 0);

    Balance->Set(5);
    EXPECT_TRUE(Launcher->IsTicketsAvailable({L::Health, {}}));
    Launcher->UseTickets({L::Health, "Health"});
    // 5 - 3 leaves 2, and the launcher reports the same count as the balance.
    EXPECT_EQ(Balance->Value(), 2u);
    EXPECT_EQ(Launcher->GetTicketsCount(), 2u);
    // This time the flag is true, which lets an activator give the tickets' own reward.
    EXPECT_EQ(Granted->Calls, (std::vector<RecordingActivator::Call>{{L::Health, "Health", true}}));
    EXPECT_EQ(Counter.Posts, 1);
}

TEST(RewardedVideoLauncherNamesTest, TheFullNameIsTheLocationsOwnNameAndTheItemWithoutASeparator) {
    EXPECT_EQ(RewardedVideoLauncher::GetFullLocationName({L::CoinsMain, {}}), "CoinsMain");
    // An empty item adds nothing, just like a default one.
    EXPECT_EQ(RewardedVideoLauncher::GetFullLocationName({L::Pet, ""}), "Pet");
    EXPECT_EQ(RewardedVideoLauncher::GetFullLocationName({L::MetaSpeedUp, "Engine2"}), "MetaSpeedUpEngine2");
    // The location's own name is used here, not the analytics name "Age" that the statistics
    // handler reports for the same place.
    EXPECT_EQ(RewardedVideoLauncher::GetFullLocationName({L::LifeTimeStore, {}}), "LifeTimeStore");
}

// The second add of the first handler and the null one must leave no trace in the log.
TEST(RewardedVideoHandlersTest, TheDispatcherTellsEachHandlerOnceInTheOrderAdded) {
    std::vector<std::string> log;
    auto first = std::make_shared<Testing::RecordingHandler>("first", log);
    auto second = std::make_shared<Testing::RecordingHandler>("second", log);
    RewardedVideoHandlersDispatcher dispatcher;
    dispatcher.AddHandler(first);
    dispatcher.AddHandler(second);
    dispatcher.AddHandler(first);
    dispatcher.AddHandler(nullptr);
    dispatcher.OnStartRewardedVideo(L::Health);
    // Removed between start and finish, the first handler hears the start but not the end.
    dispatcher.RemoveHandler(first);
    dispatcher.OnFinishRewardedVideo(L::Health, true);
    EXPECT_EQ(log, (std::vector<std::string>{"first start", "second start", "second rewarded"}));
}

TEST(RewardedVideoHandlersTest, TheHandlersHearOfTheFinishOnlyAfterTheRewardWasGranted) {
    // The handlers and the completion both write to this one log, so its order shows who was told
    // first.
    std::vector<std::string> log;
    auto dispatcher = std::make_shared<RewardedVideoHandlersDispatcher>();
    dispatcher->AddHandler(std::make_shared<Testing::RecordingHandler>("handler", log));
    auto video = std::make_shared<Testing::FakeRewardedVideo>();
    RewardedVideoHandlersDecorator decorated(video, dispatcher);
    video->Loaded = false;
    EXPECT_FALSE(decorated.IsAvailable());
    decorated.Show(L::GameOver, [&log](bool result) { log.push_back(result ? "granted" : "not granted"); });
    EXPECT_EQ(video->Shown, std::vector<L>{L::GameOver});
    video->Finish(true);
    // An empty completion handler is allowed, and the handlers must still hear of the start and
    // the finish.
    decorated.Show(L::GameOver, {});
    video->Finish(false);
    EXPECT_EQ(log, (std::vector<std::string>{"handler start", "granted", "handler rewarded", "handler start",
                                             "handler not rewarded"}));
}

TEST(RewardedVideoHandlersTest, OnlyARewardedViewCountsAndIsReportedUnderItsAnalyticsName) {
    auto state = std::make_shared<State>();
    auto reporter = std::make_shared<Testing::EventsRecorder>();
    // The view dispatcher is left at its null default; counting and reporting work without it.
    StatisticsRewardedVideoHandler statistics(state, std::shared_ptr<Statistics::IReporter>(reporter));
    statistics.OnStartRewardedVideo(L::LifeTimeStore);
    statistics.OnFinishRewardedVideo(L::LifeTimeStore, false);
    EXPECT_TRUE(reporter->Events.empty());
    statistics.OnFinishRewardedVideo(L::LifeTimeStore, true);
    statistics.OnFinishRewardedVideo(L::MetaSpeedUp, true);
    // The names differ from the enumerators: LifeTimeStore is reported as "Age" and MetaSpeedUp as
    // "RocketCooldown".
    EXPECT_EQ(reporter->Events, (std::vector<std::string>{"rewarded_watched location=Age",
                                                          "rewarded_watched location=RocketCooldown"}));
    // Three finishes, two of them rewarded: both counters stand at 2.
    EXPECT_EQ(state->RewardedVideoGameViewsCount, 2u);
    EXPECT_EQ(state->RewardedVideoTotalViewsCount, 2u);
}

TEST(RewardedVideoHandlersTest, TheBoostersTimeStandsStillWhileAVideoPlays) {
    auto serverTime = std::make_shared<ProjectUtils::testing::FakeServerTime>();
    auto boosters = std::make_shared<GameBoosters::BoosterManager>(serverTime);
    auto updates = std::make_shared<ProjectUtils::UpdateDispatcher>();
    PostCounter counter;
    updates->AddObserver(&counter, 0);
    boosters->AddDuration("Speed", std::chrono::minutes(10), false);
    // Taken before the video; the 30 seconds that pass during it must not show in the later
    // reading.
    const auto before = boosters->GetTimeRemain("Speed");
    BoostersRewardedVideoHandler handler(std::make_shared<GameBoosters::AdsHandler>(boosters, updates));
    handler.OnStartRewardedVideo(L::Health);
    serverTime->Advance(std::chrono::seconds(30));
    handler.OnFinishRewardedVideo(L::Health, true);
    EXPECT_EQ(boosters->GetTimeRemain("Speed"), before) << "the video cost no booster time";
    // Start and finish together post one update.
    EXPECT_EQ(counter.Posts, 1);
    // The counter is a local registered by pointer, so it must be removed before it goes out of
    // scope.
    updates->RemoveObserver(&counter);
    // Without the boosters nothing happens.
    BoostersRewardedVideoHandler alone{nullptr};
    alone.OnStartRewardedVideo(L::Health);
    alone.OnFinishRewardedVideo(L::Health, false);
}

TEST(RewardedVideoDialogDelegateTest, TheVideoIsSkippedDuringTheTutorialAndWhileVideosAreOff) {
    auto state = std::make_shared<State>();
    auto tutorial = std::make_shared<Testing::FakeTutorial>();
    RewardedVideoDialogDelegate dialog(std::shared_ptr<Tutorial::ITutorialProgress>(tutorial), state);
    EXPECT_FALSE(dialog.ShouldSkipRewardedVideo({L::Health, {}}));
    tutorial->Running = true;
    EXPECT_TRUE(dialog.ShouldSkipRewardedVideo({L::Health, {}}));
    // Switched back so that the next check rests on the videos flag alone.
    tutorial->Running = false;
    state->RewardedVideoEnabled = false;
    EXPECT_TRUE(dialog.ShouldSkipRewardedVideo({L::Health, {}}));
    // A null tutorial counts as not running, and a fresh state has videos on, so nothing is
    // skipped.
    RewardedVideoDialogDelegate withoutTutorial(nullptr, std::make_shared<State>());
    EXPECT_FALSE(withoutTutorial.ShouldSkipRewardedVideo({}));
}

}  // namespace
}  // namespace Ads
