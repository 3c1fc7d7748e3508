/*
 * Installs the boosters into a bare container and checks how the bound parts work together on one
 * registry. The fake clock moves only when a test advances it, and switching it off pauses the
 * running timers, so ends can be checked to the second. The dispatcher is a real one, with an
 * observer that counts the posts it receives. The fixture does not register the change controller
 * with it, so starts and ends are posted only in the test that adds the controller and runs the
 * session task.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "boosters/GameBoostersInstaller.h"
#include "boosters/changes/GameBoostersChangeDetector.h"
#include "boosters/changes/GameBoostersChangeDetectorController.h"
#include "boosters/model/AdsHandler.h"
#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "boosters/views/IBoosterIndicatorsSet.h"
#include "core/guards/Guard.h"
#include "core/guards/GuardStub.h"
#include "core/guards/GuardsInstaller.h"
#include "core/payments/IPaymentsBooster.h"
#include "core/speedup/IBoosterManager.h"
#include "core/speedup/IBoosterTimeManager.h"
#include "core/welfare/IWelfareBooster.h"
#include "di/Container.h"
#include "engine/Engine.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionTask.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectConfig {
namespace {

using namespace std::chrono_literals;
using GameBoosters::BoosterManager;
using GameBoosters::BoosterNames;

class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    // Counts posts of every scope that reach it, which the sums in the once-a-second test depend
    // on.
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

class GameBoostersInstallerTest : public ::testing::Test {
protected:
    GameBoostersInstallerTest() {
        // The clock and the dispatcher have to be bound before the manager is resolved below,
        // since the installer brings neither.
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        Container.Install<GameBoostersInstaller>();
        Boosters = Container.Resolve<BoosterManager>();
        Dispatcher->AddObserver(&Observer, 1);
    }
    // The dispatcher was given a raw pointer to a member, so it is taken off before the members
    // are destroyed.
    ~GameBoostersInstallerTest() override { Dispatcher->RemoveObserver(&Observer); }

    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    CountingObserver Observer;
    di::Container Container;
    std::shared_ptr<BoosterManager> Boosters;
};

TEST_F(GameBoostersInstallerTest, OneRegistryAnswersTheGameViewAndFeedsTheCoresMultipliersInOrder) {
    // Compares addresses, not contents: both interfaces have to lead to the very manager that
    // receives the grants.
    EXPECT_EQ(Container.Resolve<GameView::IBoosterManager>(), Boosters);
    EXPECT_EQ(Container.Resolve<GameView::IBoosterTimeManager>(), Boosters);
    std::vector<std::string> categories;
    for (const auto& booster : Container.ResolveAll<PaymentsSystem::IPaymentsBooster>()) {
        categories.push_back(booster->Category());
    }
    EXPECT_EQ(categories, (std::vector<std::string>{"Job", "Business", "Investment", "Pets"}));
    std::vector<GameCore::WelfareType> types;
    for (const auto& booster : Container.ResolveAll<GameCore::IWelfareBooster>()) {
        types.push_back(booster->Type());
    }
    EXPECT_EQ(types, (std::vector<GameCore::WelfareType>{GameCore::WelfareType::Health,
                                                         GameCore::WelfareType::Happiness,
                                                         GameCore::WelfareType::LifeTime}));
    EXPECT_EQ(Container.ResolveAll<SaveSystem::ISaveHandler>().size(), 1u);
}

TEST_F(GameBoostersInstallerTest, EachBoosterHasAGuardThatFollowsItAndALaterGuardOfTheTagWins) {
    // Collected before the stub is bound, so the tags are those of the installer alone.
    const auto guards = Container.ResolveAll<GameCore::IGuard>();
    std::vector<std::string> tags;
    for (const auto& guard : guards) {
        tags.push_back(guard->Tag());
    }
    const auto names = BoosterNames::GetAllBoosters();
    EXPECT_EQ(tags, std::vector<std::string>(names.begin(), names.end()));

    // A later feature's guard of one of the tags, then the registry the screens ask.
    Container.Bind<GameCore::IGuard>().FromInstance(std::make_shared<GameCore::GuardStub>("VipSlots"));
    // Bound after the stub, so the registry finds two guards tagged VipSlots and has to prefer the
    // later one.
    GameCore::GuardsInstaller::BindGuard(Container);
    auto registry = Container.Resolve<GameCore::Guard>();
    for (const std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        // The stub is open all the time. VipSlots therefore answers true at each step, while
        // Income, for one, goes false, true, false while paused, and false again once its minute
        // is over.
        const bool later = name == BoosterNames::VipSlots;
        EXPECT_EQ(registry->IsAvailable(name), later);
        Boosters->AddDuration(name, 1min, false);
        EXPECT_TRUE(registry->IsAvailable(name));
        Clock->SetAvailable(false);
        EXPECT_EQ(registry->IsAvailable(name), later) << "paused";
        Clock->SetAvailable(true);
        // The clock did not advance during the pause, so the whole minute is still left and passes
        // here. At exactly zero the booster is over, and the next name starts with nothing
        // running.
        Clock->Advance(1min);
        EXPECT_EQ(registry->IsAvailable(name), later);
    }
}

TEST_F(GameBoostersInstallerTest, TheFirstSyncStartsTimeGrantedWithoutAClock) {
    Clock->SetAvailable(false);
    // With no clock there is no finish time to set, so the hour is kept as pending.
    Boosters->AddDuration("Income", 1h, false);
    Clock->Advance(10min);
    Clock->SetAvailable(true);
    for (const auto& handler : Container.ResolveAll<TimeUtils::IServerTimeHandler>()) {
        // The test delivers the sync itself. The booster handler ignores the timestamp and starts
        // the pending time.
        handler->OnSynced(Clock->GetCurrentTimeStamp());
    }
    EXPECT_TRUE(Boosters->IsActive("Income"));
    // A full hour: the ten minutes that passed without a clock are not charged.
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), platform::TimeSpan(1h));
}

TEST_F(GameBoostersInstallerTest, AFortyFiveSecondInterstitialEndsTheBoosterFortyFiveSecondsLater) {
    auto ads = Container.Resolve<GameBoosters::AdsHandler>();
    Boosters->AddDuration("Income", 10min, false);
    ads->OnStartInterstitial();
    // Granted at 0:00 for ten minutes and held for 45 seconds, the booster ends at 10:45. It still
    // runs at 10:44, checked below, and is over one second later.
    Clock->Advance(45s);
    ads->OnFinishInterstitial();
    // The grant itself posts nothing here, so the single post comes from the hold.
    EXPECT_EQ(Observer.Posts, 1) << "the finish time moved";
    Clock->Advance(10min - 1s);
    EXPECT_TRUE(Boosters->IsActive("Income"));
    Clock->Advance(1s);
    EXPECT_FALSE(Boosters->IsActive("Income"));

    // Income has run out by now, so this hold has no finish time to move and the count stays at 1.
    ads->OnStartRewardedVideo("Location");
    Clock->Advance(45s);
    ads->OnFinishRewardedVideo("Location", true);
    EXPECT_EQ(Observer.Posts, 1) << "nothing was running";
}

// The once-a-second check, driven through the engine's real-time waits.
TEST_F(GameBoostersInstallerTest, AStartOrAnEndIsPostedOnceWithinASecondAndAnUnlimitedGrantIsNot) {
    auto controller = Container.Resolve<GameBoosters::GameBoostersChangeDetectorController>();
    // Lets the controller hear of posts made by others; without it the check after the Health
    // grant would post a second time.
    Dispatcher->AddObserver(controller.get(), 0);
    const auto tasks = Container.ResolveAll<ProjectUtils::ISessionTask>();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_FALSE(tasks[0]->ShouldRestartOnResume());
    engine::Engine engine;
    auto handle = engine.StartRoutine(tasks[0]->Start());
    // Ten ticks of 0.1 make one second of engine time, enough for one check. The boosters' clock
    // is separate and stands still meanwhile.
    const auto second = [&] {
        for (int i = 0; i < 10; ++i) {
            engine.Tick(0.1f);
        }
    };

    Boosters->AddDuration("Income", 90s, false);
    second();
    EXPECT_EQ(Observer.Posts, 1) << "the start";
    second();
    second();
    EXPECT_EQ(Observer.Posts, 1) << "nothing changed since";

    // The detector visits limited boosters only, so this grant leaves its list as it was.
    Boosters->SetUnlimited("Immortal");
    second();
    EXPECT_EQ(Observer.Posts, 1) << "unlimited boosters are not counted";

    // Exactly the 90 seconds granted: Income leaves the list and the next check posts.
    Clock->Advance(90s);
    second();
    EXPECT_EQ(Observer.Posts, 2) << "the end";

    // A change some other refresh already showed is not posted again.
    Boosters->AddDuration("Health", 1h, false);
    // This post takes the count from 2 to 3 and lets the controller note Health at once, so the
    // check that follows finds no difference.
    Dispatcher->Post();
    second();
    EXPECT_EQ(Observer.Posts, 3);

    // A post of the coins or of the months alone reaches only some screens: the end that came
    // before it is still posted to all of them.
    Clock->Advance(1h);
    // Health ends with the hour above. The two scoped posts bring the count from 3 to 5, and the
    // check adds the sixth.
    Dispatcher->Post(ProjectUtils::UpdateScope::Coins);
    Dispatcher->Post(ProjectUtils::UpdateScope::Experience);
    second();
    EXPECT_EQ(Observer.Posts, 6);
    // The dispatcher holds a raw pointer here too, so the controller is taken off while it still
    // exists.
    Dispatcher->RemoveObserver(controller.get());
}

// The detector tells the running list apart by place while the registry stands and by name
// after a change: each step here is a change exactly when the running names or their order differ.
TEST_F(GameBoostersInstallerTest, TheDetectorSeesEveryChangeOfTheRunningNamesAndTheirOrder) {
    // The constructor already looked once at the empty registry, so this second look finds the
    // same.
    auto detector = Container.Resolve<GameBoosters::GameBoostersChangeDetector>();
    EXPECT_FALSE(detector->Update()) << "nothing runs";
    Boosters->AddDuration("Income", 60s, false);
    Boosters->AddDuration("Health", 120s, false);
    EXPECT_TRUE(detector->Update());
    EXPECT_FALSE(detector->Update()) << "looked again with nothing changed";
    // Income now has 120 seconds, as long as Health, so both are gone at 121.
    Boosters->AddDuration("Income", 60s, false);
    EXPECT_FALSE(detector->Update()) << "extended: the same names in the same order";
    Clock->Advance(121s);
    EXPECT_TRUE(detector->Update()) << "Income ran out after two minutes and Health too";
    Boosters->AddDuration("Health", 60s, false);
    EXPECT_TRUE(detector->Update());
    Boosters->AddDuration("Income", 60s, false);
    EXPECT_TRUE(detector->Update()) << "Income runs again, first as granted first";
    // Deactivating gives up the old place, so the new grant goes behind Health. The detector does
    // not look in between: it sees two names before and two after, and only their order tells it
    // of the change.
    Boosters->Deactivate("Income");
    Boosters->AddDuration("Income", 60s, false);
    EXPECT_TRUE(detector->Update()) << "the same two names, now Health first";
    EXPECT_FALSE(detector->Update());
    // Without a clock no timer runs, so the list is empty; when the clock returns, both names are
    // new again.
    Clock->SetAvailable(false);
    EXPECT_TRUE(detector->Update()) << "paused timers do not run";
    Clock->SetAvailable(true);
    EXPECT_TRUE(detector->Update());
}

TEST_F(GameBoostersInstallerTest, TheIndicatorsLeaveOutVipSlotsAndUnlimitedBoostersAndKeepTheirOrder) {
    auto set = Container.Resolve<GameBoosters::IBoosterIndicatorsSet>();
    for (const std::string_view name : BoosterNames::GetAllBoosters()) {
        Boosters->AddDuration(name, 1h, false);
    }
    // Takes away the countdown granted in the loop, so Immortal has no time left to show.
    Boosters->SetUnlimited("Immortal");
    // Pauses the rest, which still have their hour and so remain in the set.
    Clock->SetAvailable(false);
    std::vector<std::string> shown;
    for (const auto& indicator : set->GetActiveIndicators()) {
        shown.push_back(indicator->Name());
    }
    // Thirteen names: the fourteen of IndicatedBoosters without Immortal, in the same order.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Income", "JobIncomeX2", "BusinessIncomeX2", "Business", "Welfare100",
                                        "TimeMachine", "Health", "Happiness", "FullIncomeX2",
                                        "RewardedVideoPass", "VizoradoX2", "SpeedUp", "TwoCardsX10"}));
    EXPECT_TRUE(set->GetActiveIndicators().front()->IsPaused());
}

}  // namespace
}  // namespace ProjectConfig
