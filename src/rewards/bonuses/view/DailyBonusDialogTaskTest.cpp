/*
 * Drives the dialog task through a due day, a load and the following day on a fake clock, then
 * checks how coin shares add up against a minimum. The dialog side is faked, so the first test
 * sees the names of opened dialogs and no real panel. The second test shares nothing with the
 * first but the file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/daily/Scheduler.h"
#include "rewards/bonuses/timed/CoinsRewardCounter.h"
#include "rewards/bonuses/view/DailyBonusDialogTask.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/dialogs/testing/DialogFakes.h"
#include "util/time/testing/FakeServerTime.h"

namespace DailyBonusView {
namespace {

using namespace std::chrono_literals;

// Open leaves Opened false, so the dialog manager reports nothing open and the task counts as
// completed straight after Start.
class NoPresenter final : public GameView::IDialogPresenter {
public:
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return Opened; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject*, GameView::StartInstruction) override {}
    void Push(engine::GameObject*, GameView::StartInstruction) override {}
    void Close() override { Opened = false; }
    void Clear() override {}
    bool Opened = false;
};

TEST(DailyBonusDialogTaskTest, OpensTheDialogOncePerDueDayOnTheMainScreen) {
    auto clock = std::make_shared<ProjectUtils::testing::FakeServerTime>(1'800'000'000, true);
    // With 24 hours for both times, the first reward is not due at the start and falls due after
    // the first 24 hour step of the clock.
    auto scheduler = std::make_shared<DailyBonus::Scheduler>(clock, 24h, 24h);
    auto progress = std::make_shared<DailyBonus::Progress>(
        scheduler, DailyBonus::RewardsRepeatMode::RepeatLast, DailyBonus::DaysMissingMode::Ignore, 14);
    auto presenter = std::make_shared<NoPresenter>();
    auto factory = std::make_shared<GameView::Testing::DialogNames>();
    DailyBonusDialogTask task(std::make_shared<GameView::DialogManager>(presenter, factory), progress);
    EXPECT_TRUE(task.DoNotRemove());
    EXPECT_FALSE(task.IsReady("Main")) << "nothing due";

    clock->Advance(24h);
    // The reward is due here, so the refusal comes from the location alone.
    EXPECT_FALSE(task.IsReady("Business"));
    ASSERT_TRUE(task.IsReady("Main"));
    task.Start("Main");
    EXPECT_EQ(factory->Opened, std::vector<std::string>{"DailyBonus"});
    EXPECT_TRUE(task.IsCompleted());
    // The reward can still be taken at this point; it is the day remembered by Start that holds
    // the task back.
    EXPECT_FALSE(task.IsReady("Main")) << "seen today, not collected";

    task.OnLoaded();
    EXPECT_TRUE(task.IsReady("Main")) << "a load shows it again";
    task.Start("Main");
    // Taking the reward and moving on 24 hours gives a new due day that differs from the
    // remembered one, so no load is needed this time.
    progress->TakeReward();
    clock->Advance(24h);
    EXPECT_TRUE(task.IsReady("Main")) << "the next day";
}

class FixedShare final : public TimedBonusSystem::ICoinsRewardComponent {
public:
    explicit FixedShare(double value) : m_Value(value) {}
    ProjectUtils::BigNumber GetReward() const override { return ProjectUtils::BigNumber(m_Value); }

private:
    double m_Value;
};

TEST(CoinsRewardCounterTest, SumsTheSharesAndKeepsTheMinimum) {
    using TimedBonusSystem::CoinsRewardCounter;
    const auto coins = [](const CoinsRewardCounter& counter) {
        return RewardSystem::RewardAs<RewardSystem::CoinsReward>(counter.GetReward())->Value().ToDouble();
    };
    // 600 + 900 = 1500 lies above the minimum of 1000, so the sum stands; the lone 300 below is
    // lifted to 1000.
    EXPECT_EQ(coins(CoinsRewardCounter({std::make_shared<FixedShare>(600), std::make_shared<FixedShare>(900)},
                                       ProjectUtils::BigNumber(1000))),
              1500.0);
    EXPECT_EQ(coins(CoinsRewardCounter({std::make_shared<FixedShare>(300)}, ProjectUtils::BigNumber(1000))),
              1000.0);
    // With no shares and a minimum of -5 the result is 0, so a negative minimum does not lead to a
    // negative reward.
    EXPECT_EQ(coins(CoinsRewardCounter({}, ProjectUtils::BigNumber(-5))), 0.0);
}

}  // namespace
}  // namespace DailyBonusView
