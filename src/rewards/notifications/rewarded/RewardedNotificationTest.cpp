/*
 * Runs the bonus for a long absence in a real container, with the server time, the local clock and
 * the coin consumer replaced by test objects. A pause starts a wait of 48 hours, a resume or a
 * time synchronisation settles it, and the activator pays what has fallen due. The server time and
 * the local clock are separate objects and have to move together, which ResumeAfter takes care of.
 * Tests of the saved state go through Saver and work on the stamp itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/testing/SaveTesting.h"
#include "platform/testing/FakeClocks.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/notifications/Scheduler.h"
#include "rewards/notifications/rewarded/RewardedNotification.h"
#include "rewards/notifications/rewarded/RewardedNotificationInstaller.h"
#include "util/time/StoredTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace RewardedNotificationSystem {
namespace {

// In seconds, the unit of the stamps, so 48 * Hour is 172800.
constexpr std::int64_t Hour = 3600;

class CoinsConsumer final : public RewardSystem::RewardConsumerOf<RewardSystem::CoinsReward> {
public:
    // One entry for each grant, so a test sees both how often the bonus was paid and how much.
    std::vector<double> Granted;

protected:
    void Consume(const RewardSystem::CoinsReward& reward) override {
        Granted.push_back(reward.Value().ToDouble());
    }
};

// The return bonus in a container of its own, as its installer wires it.
class RewardedNotificationTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the bindings receive live
    // objects. The clock starts at 18:30, away from noon, so that a planned time shows whether it
    // was moved.
    RewardedNotificationTest() {
        Clock->SetLocal({2026, 3, 1, 18, 30, 0});
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Time);
        Container.Bind<PushNotifications::SchedulerHelper>().FromInstance(
            std::make_shared<PushNotifications::SchedulerHelper>(Clock, std::chrono::hours(12)));
        Container.Bind<RewardSystem::RewardConsumer>().FromInstance(
            std::make_shared<RewardSystem::RewardConsumer>(
                std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{Coins}));
        Container.Install<RewardedNotificationInstaller>();
    }
    void Pause() { Container.Resolve<ProjectUtils::ISessionHandler>()->OnPauseSession(); }
    // Both clocks move before the resume is reported, because the absence is measured at that
    // moment; moved afterwards, it would look like no absence at all.
    void ResumeAfter(std::int64_t seconds) {
        Time->Advance(std::chrono::seconds(seconds));
        Clock->Advance(seconds);
        Container.Resolve<ProjectUtils::ISessionHandler>()->OnResumeSession(
            ProjectUtils::SessionStatus::SessionResumed);
    }
    bool Fired() { return Container.Resolve<RewardedNotification>()->IsFired(); }
    std::shared_ptr<SaveHandler> Saver() {
        // The tests need SetState and Restart, which they call on the concrete class. The binding
        // has to give a SaveHandler, since the result is used directly.
        return std::dynamic_pointer_cast<SaveHandler>(Container.Resolve<SaveSystem::ISaveHandler>());
    }

    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Time =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'800'000'000);
    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
    std::shared_ptr<CoinsConsumer> Coins = std::make_shared<CoinsConsumer>();
    // Declared last and so destroyed first, while the objects bound into it are still held by the
    // fixture.
    di::Container Container;
};

TEST_F(RewardedNotificationTest, AReturnAfterFortySevenHoursGivesNothingAfterFortyEightTheBonus) {
    Pause();
    ResumeAfter(47 * Hour);
    EXPECT_FALSE(Fired());
    EXPECT_FALSE(Container.Resolve<RewardedNotification>()->GetFireTime()) << "the wait is over either way";
    // The first resume used up its wait, so this pause starts a new one. The 47 hours before do
    // not count towards it, and exactly 48 are enough.
    Pause();
    ResumeAfter(48 * Hour);
    EXPECT_TRUE(Fired());
    Task task(Container.Resolve<RewardedNotification>(), nullptr);
    EXPECT_TRUE(task.IsReady("MainOnEnter"));
    EXPECT_FALSE(task.IsReady("Main"));
}

TEST_F(RewardedNotificationTest, TheBonusIsGrantedOnceAndIsTwoThousandCoinsWithoutIncomes) {
    Pause();
    ResumeAfter(49 * Hour);
    auto activator = Container.Resolve<Activator>();
    ASSERT_TRUE(activator->HasReward());
    activator->Activate();
    activator->Activate();
    EXPECT_EQ(Coins->Granted, std::vector<double>{2000.0}) << "a second tap grants nothing";
    EXPECT_FALSE(Fired());
}

TEST_F(RewardedNotificationTest, TheBonusIsTenTimesTheJobsAndTheBusinessesMonthlyIncome) {
    // (150 + 100) * 10 = 2500. Another category answers 7, so counting one of them too would give
    // 2570.
    RewardCounter counter([](std::string_view category) {
        return ProjectUtils::BigNumber(category == "Job" ? 150.0 : category == "Business" ? 100.0 : 7.0);
    });
    auto coins = std::dynamic_pointer_cast<const RewardSystem::CoinsReward>(counter.GetReward());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value().ToDouble(), 2500.0);
}

TEST_F(RewardedNotificationTest, TheReminderIsPlannedTwoDaysAfterThePauseAboveEveryOther) {
    auto scheduler = Container.Resolve<PushNotifications::IScheduler>();
    EXPECT_EQ(scheduler->PushID(), "RewardedNotification");
    EXPECT_EQ(scheduler->Priority(), 2);
    const std::vector<platform::LocalDateTime> expected{{2026, 3, 3, 18, 30, 0}};
    EXPECT_EQ(scheduler->GetNotificationsTimes(), expected) << "not aligned to noon";
    Time->SetAvailable(false);
    EXPECT_TRUE(scheduler->GetNotificationsTimes().empty());
}

TEST_F(RewardedNotificationTest, AGameClosedForThreeDaysFindsTheBonusAtTheFirstSynchronisation) {
    // With the server at 1'800'000'000 the stamp is 1'800'172'800. After 72 hours the server
    // stands at 1'800'259'200, past the stamp, yet the bonus falls due only when OnSynced brings a
    // time to compare.
    const std::int64_t stamp = Saver()->GetState().NotificationTimeStamp;
    EXPECT_EQ(stamp, Time->GetCurrentTimeStamp() + 48 * Hour) << "two days after the save";
    Time->Advance(std::chrono::hours(72));
    Time->SetAvailable(false);
    Saver()->SetState(State{stamp});
    EXPECT_FALSE(Fired()) << "no server time yet";
    Time->SetAvailable(true);
    Container.Resolve<TimeUtils::IServerTimeHandler>()->OnSynced(Time->GetCurrentTimeStamp());
    EXPECT_TRUE(Fired());
    Saver()->Restart({});
    EXPECT_FALSE(Fired()) << "a new life clears a due bonus";
}

// Turned into the clock's ticks unchecked, the largest stamp wraps into the past and pays the bonus.
TEST_F(RewardedNotificationTest, AStoredTimeBeyondTheClockIsHeldToItsLastDateAndPaysNothing) {
    for (const std::int64_t stamp :
         {std::numeric_limits<std::int64_t>::max(), ProjectUtils::LatestStoredTimeStamp}) {
        // Goes in as saved JSON and not through SetState, so the stamp takes the path of a loaded
        // game. The second value tries the limit itself.
        SaveSystem::testing::LoadInto(*Saver(), SaveSystem::Json{{std::string(SaveHandler::SaveKey),
                                                                  {{"NotificationTimeStamp", stamp}}}});
        EXPECT_FALSE(Fired()) << stamp;
    }
}

TEST_F(RewardedNotificationTest, WithoutServerTimeNothingIsStoredOrAwaited) {
    Time->SetAvailable(false);
    // A stamp of two days from now needs a server time to count from; without one the state keeps
    // zero.
    EXPECT_EQ(Saver()->GetState().NotificationTimeStamp, 0);
    Pause();
    EXPECT_FALSE(Container.Resolve<RewardedNotification>()->GetFireTime());
}

}  // namespace
}  // namespace RewardedNotificationSystem
