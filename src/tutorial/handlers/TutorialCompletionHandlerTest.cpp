/*
 * Checks that the end of the main tutorial, and no other stage, restarts the timed and daily
 * bonuses and opens the bonus gate. Real bonus objects run on one fake server clock, so the test
 * can let both periods run out and then compare the time left after the handler has acted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "frame/UpdateDispatcher.h"
#include "online/time/ServerTime.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/daily/Scheduler.h"
#include "rewards/bonuses/timed/TimedBonus.h"
#include "rewards/seams/IMainTutorialGuard.h"
#include "tutorial/handlers/TutorialHandlers.h"
#include "tutorial/stages/TutorialProgress.h"
#include "util/time/testing/FakeServerTime.h"

namespace Tutorial {
namespace {

using namespace std::chrono_literals;

class Gate final : public RewardSystem::IMainTutorialGuard {
public:
    bool IsCompleted() const override { return Available; }
    void Reset(bool available) override { Available = available; }
    bool Available = false;
};

// Declaration order is initialisation order: the clock comes first because the scheduler and timer
// use it, and Handler last because it takes the others.
struct Bonuses {
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'800'000'000, true);
    std::shared_ptr<DailyBonus::Scheduler> Scheduler =
        std::make_shared<DailyBonus::Scheduler>(Clock, 24h, 24h);
    std::shared_ptr<DailyBonus::Progress> Progress = std::make_shared<DailyBonus::Progress>(
        Scheduler, DailyBonus::RewardsRepeatMode::RepeatLast, DailyBonus::DaysMissingMode::Ignore, 14);
    std::shared_ptr<ProjectUtils::ServerTimer> Timer = std::make_shared<ProjectUtils::ServerTimer>(Clock, 3h);
    std::shared_ptr<TimedBonusSystem::TimedBonus> Special =
        std::make_shared<TimedBonusSystem::TimedBonus>(Timer);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<Gate> Guard = std::make_shared<Gate>();
    TutorialCompletionHandler Handler{Special, std::shared_ptr<RewardSystem::IMainTutorialGuard>(Guard),
                                      Progress, Scheduler, Updates};
};

// After 30 hours the 24 hour day has passed and the 3 hour timer has run out, so full periods
// afterwards can only come from a restart.
TEST(TutorialCompletionHandlerTest, TheEndOfTheMainTutorialStartsBothBonusesAnew) {
    Bonuses bonuses;
    bonuses.Timer->Start();
    bonuses.Progress->Reset(5);
    bonuses.Clock->Advance(30h);
    ASSERT_TRUE(bonuses.Progress->HasReward());

    // An ordinary stage must leave the pending reward and the gate as they were.
    bonuses.Handler.OnStageMarkedFinished("Bank");
    EXPECT_TRUE(bonuses.Progress->HasReward());
    EXPECT_FALSE(bonuses.Guard->Available);

    bonuses.Handler.OnStageMarkedFinished(TutorialProgress::MainPartEnd);
    // The 5 days set above are back to 0 and the waiting reward is gone.
    EXPECT_EQ(bonuses.Progress->GetDaysPassed(), 0u);
    EXPECT_FALSE(bonuses.Progress->HasReward());
    EXPECT_EQ(bonuses.Progress->GetTimeToNextDay(), std::chrono::duration_cast<platform::TimeSpan>(24h));
    EXPECT_EQ(bonuses.Special->GetTimer(), std::chrono::duration_cast<platform::TimeSpan>(3h));
    EXPECT_TRUE(bonuses.Guard->Available) << "the bonus buttons may show";
}

}  // namespace
}  // namespace Tutorial
