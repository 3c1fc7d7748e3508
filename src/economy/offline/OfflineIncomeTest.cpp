/*
 * Exercises offline income end to end, from the rate arithmetic alone to a whole absence run
 * through the save handler, the silent payer and the dialog task. The fixture's objects share one
 * OfflineWork, which holds the base income, and one TimeInPause, which measures the absence on a
 * fake server clock. An absence fixes the base first, then starts the pause, advances the clock
 * and resumes; the silent payer acts last and pays short absences, leaving longer ones to the
 * dialog. Coins reach a recorder instead of a balance, so the tests can check both the amounts and
 * the number of payments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "economy/offline/MegaManagerOfflineIncomeTask.h"
#include "economy/offline/OfflineIncomeConsumer.h"
#include "economy/offline/OfflineIncomeCounter.h"
#include "economy/offline/OfflineIncomeNotifyPolicy.h"
#include "economy/offline/OfflineIncomeSilentConsumer.h"
#include "economy/offline/OfflineWork.h"
#include "economy/offline/OfflineWorkSaveHandler.h"
#include "economy/testing/BusinessFixtures.h"
#include "frame/save/testing/SaveTesting.h"
#include "platform/testing/FakeClocks.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "util/time/testing/FakeServerTime.h"

namespace BusinessSystem {
namespace {

using namespace std::chrono_literals;

platform::TimeSpan Span(std::chrono::seconds seconds) {
    return std::chrono::duration_cast<platform::TimeSpan>(seconds);
}

class CoinsRecorder final : public RewardSystem::RewardConsumerOf<RewardSystem::CoinsReward> {
public:
    // One entry per payment, in order, so a second payout of the same absence would show up as an
    // extra element.
    std::vector<double> Paid;

protected:
    void Consume(const RewardSystem::CoinsReward& reward) override {
        Paid.push_back(reward.Value().ToDouble());
    }
};

// Counts the Observer through an observer of the real dispatcher.
struct CountingObserver final : ProjectUtils::IUpdateDispatcher::IObserver {
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

// One mega-managed business of 1000 a run, paused and resumed on a driven Server clock.
struct OfflineIncome : ::testing::Test {
    // The ten coins set below pay for the purchase, and the mega manager is what makes the
    // business count towards offline income.
    OfflineIncome() : Game("business_1,10,1000,10,1,10,00:00:00,5,\n") {
        Game.Currency->Coins = 10;
        Game.Load();
        Game.At(0).TryToBuyBusiness();
        Game.At(0).TryToHireMegaManager();
    }

    // The order matters: the base is fixed before the pause begins, and the pause has ended before
    // Silent looks at its length and decides whether to pay.
    void Away(std::chrono::seconds duration) {
        Saver.OnPauseSession();
        Pause->OnPause();
        Server->Advance(duration);
        Pause->OnResume();
        Silent.OnResumeSession(ProjectUtils::SessionStatus{});
    }

    testing::Chain Game;
    // Declared before Updates, whose initialiser registers its address. Members are built in this
    // order and destroyed in reverse, so the same holds for the others: each needs the ones above
    // it.
    CountingObserver Observer;
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Server =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<platform::testing::FakeLocalClock> Local =
        std::make_shared<platform::testing::FakeLocalClock>(1'700'000'000);
    std::shared_ptr<ProjectUtils::TimeInPause> Pause =
        std::make_shared<ProjectUtils::TimeInPause>(Server, Local);
    // With these values a base of 1000 pays 100 for each full 30 seconds, for at most 24 hours.
    std::shared_ptr<OfflineIncomeCounter> Counter =
        std::make_shared<OfflineIncomeCounter>(Span(24h), Span(30s), 0.1);
    // Below three minutes the absence is paid silently; from exactly three minutes on it waits for
    // the dialog.
    std::shared_ptr<OfflineIncomeNotifyPolicy> Policy =
        std::make_shared<OfflineIncomeNotifyPolicy>(Span(3min));
    std::shared_ptr<OfflineWork> Work = std::make_shared<OfflineWork>(Counter, Pause);
    std::shared_ptr<CoinsRecorder> Coins = std::make_shared<CoinsRecorder>();
    // Silent pays through this consumer and the dialog test activates it directly, so both ways of
    // paying end in Coins.
    std::shared_ptr<OfflineIncomeConsumer> Consumer = std::make_shared<OfflineIncomeConsumer>(
        std::make_shared<RewardSystem::RewardConsumer>(
            std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{Coins}),
        Work);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates = [this] {
        auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
        dispatcher->AddObserver(&Observer, 0);
        return dispatcher;
    }();
    OfflineWorkSaveHandler Saver{Work, Game.Manager};
    OfflineIncomeSilentConsumer Silent{Work, Updates, Consumer, Policy};
    // The tests only query this task for its readiness, priority and removal; they do not run it.
    MegaManagerOfflineIncomeTask Task{nullptr, Work, Policy};
};

TEST(OfflineIncomeCounterTest, PaysATenthOfTheBasePerFullHalfMinuteUpToADay) {
    const OfflineIncomeCounter Counter(Span(24h), Span(30s), 0.1);
    const ProjectUtils::BigNumber base(1000);
    EXPECT_DOUBLE_EQ(Counter.EvaluateIncome(base, Span(29s)).ToDouble(), 0);
    EXPECT_DOUBLE_EQ(Counter.EvaluateIncome(base, Span(30s)).ToDouble(), 100);
    // Only full periods count: 179 seconds hold five of 30 seconds, and the remaining 29 pay
    // nothing.
    EXPECT_DOUBLE_EQ(Counter.EvaluateIncome(base, Span(2min + 59s)).ToDouble(), 500);
    EXPECT_DOUBLE_EQ(Counter.EvaluateIncome(base, Span(3min)).ToDouble(), 600);
    // The absence is cut to 24 hours, which is 2880 periods of 100.
    EXPECT_DOUBLE_EQ(Counter.EvaluateIncome(base, Span(48h)).ToDouble(), 288'000);
}

// What the dialog prints and the balance gets is the amount itself: 600, not 600.0000000000001.
TEST(OfflineIncomeCounterTest, EveryNumberOfPeriodsPaysItsTenthsExactly) {
    const OfflineIncomeCounter Counter(Span(24h), Span(30s), 0.1);
    // 2880 half minutes make up the full day, so each payable number of periods is covered.
    for (int periods = 1; periods <= 2880; ++periods) {
        const auto away = Span(30s) * periods;
        // ASSERT_EQ is deliberate: EXPECT_DOUBLE_EQ tolerates a few units in the last place and
        // would let 600.0000000000001 pass as 600.
        ASSERT_EQ(Counter.EvaluateIncome(ProjectUtils::BigNumber(1000), away).ToDouble(), periods * 100.0)
            << periods << " periods";
        // The double nearest to 3.7 per period.
        ASSERT_EQ(Counter.EvaluateIncome(ProjectUtils::BigNumber(37), away).ToDouble(), periods * 37 / 10.0)
            << periods << " periods";
    }
    // A base beyond the exact range still pays its share.
    EXPECT_DOUBLE_EQ(Counter.EvaluateIncome(ProjectUtils::BigNumber(1e20), Span(3min)).ToDouble(), 6e19);
}

// One second short of a period. The base survives because nothing was paid, yet the dialog has
// nothing to offer either.
TEST_F(OfflineIncome, AnAbsenceOf29SecondsPaysNothingAndKeepsTheBase) {
    Away(29s);
    EXPECT_TRUE(Coins->Paid.empty());
    EXPECT_DOUBLE_EQ(Work->GetBaseIncome().ToDouble(), 1000);
    EXPECT_FALSE(Task.IsReady("Main"));
}

// Five full periods pay 500 in a single payment with a single update post. Afterwards the absence
// no longer counts as income, so the dialog cannot offer it a second time.
TEST_F(OfflineIncome, AnAbsenceUnderThreeMinutesIsPaidSilently) {
    Away(2min + 59s);
    EXPECT_THAT(Coins->Paid, ::testing::ElementsAre(::testing::DoubleEq(500)));
    EXPECT_EQ(Observer.Posts, 1);
    EXPECT_FALSE(Work->HasIncome());
    EXPECT_FALSE(Task.IsReady("Main"));
}

// The limit itself belongs to the dialog, so the silent payer leaves these six periods alone. The
// task is ready on the two main screen names and not in the bank.
TEST_F(OfflineIncome, ThreeMinutesWaitForTheDialogOnTheMainScreen) {
    Away(3min);
    EXPECT_TRUE(Coins->Paid.empty());
    EXPECT_FALSE(Task.IsReady("Bank"));
    EXPECT_TRUE(Task.IsReady("MainOnEnter"));
    EXPECT_TRUE(Task.IsReady("Main"));
    EXPECT_TRUE(Task.DoNotRemove());
    EXPECT_EQ(Task.Priority(), 0);
    EXPECT_DOUBLE_EQ(Consumer->GetReward()->Value().ToDouble(), 600);
    // Accepting the reward pays it and uses up the absence, which is why the task is no longer
    // ready below.
    Consumer->Activate();
    // Six periods of a tenth, the factor first, paid to the coin.
    EXPECT_THAT(Coins->Paid, ::testing::ElementsAre(600.0));
    EXPECT_FALSE(Task.IsReady("Main"));
}

TEST_F(OfflineIncome, TwoDaysPayAsOne) {
    Away(48h);
    EXPECT_DOUBLE_EQ(Consumer->GetReward()->Value().ToDouble(), 288'000);
}

// The upgrade comes after the base was fixed, so 60 seconds still pay two periods of 100. The
// session is not resumed here: the income is read while the pause is running.
TEST_F(OfflineIncome, UpgradesAfterThePauseDoNotChangeWhatIsOwed) {
    Saver.OnPauseSession();
    Pause->OnPause();
    Game.Currency->Coins = 100;
    Game.At(0).TryToUpgrade();
    Server->Advance(60s);
    EXPECT_DOUBLE_EQ(Work->GetIncome().ToDouble(), 200);
}

// A resume without server time must neither pay nor lose the absence. When the clock syncs,
// OnSynced makes up for it with two periods of 100.
TEST_F(OfflineIncome, WithoutTheServerClockNothingIsPaidUntilItSyncs) {
    Saver.OnPauseSession();
    Pause->OnPause();
    Server->Advance(60s);
    Server->SetAvailable(false);
    Silent.OnResumeSession(ProjectUtils::SessionStatus{});
    EXPECT_TRUE(Coins->Paid.empty());
    Server->SetAvailable(true);
    Silent.OnSynced(Server->GetCurrentTimeStamp());
    EXPECT_THAT(Coins->Paid, ::testing::ElementsAre(::testing::DoubleEq(200)));
}

TEST_F(OfflineIncome, TheRecordCarriesTheMegaManagedIncomeAndANewLifeClearsIt) {
    // No pause comes before this save: GetState asks the businesses directly and does not read
    // Work.
    const SaveSystem::Json save = SaveSystem::testing::SaveOf(Saver);
    EXPECT_EQ(save.dump(), R"({"BusinessOffline":{"BaseIncome":{"Value":1000.0}}})");
    // Clears the base, so the 1000 expected below can only come from the record.
    Work->Reset();
    SaveSystem::testing::LoadInto(Saver, save);
    EXPECT_DOUBLE_EQ(Work->GetBaseIncome().ToDouble(), 1000);
    Saver.Restart({});
    EXPECT_DOUBLE_EQ(Work->GetBaseIncome().ToDouble(), 0);
    // A save without the record is loaded as a base of zero.
    SaveSystem::testing::LoadInto(Saver, SaveSystem::Json::object());
    EXPECT_DOUBLE_EQ(Work->GetBaseIncome().ToDouble(), 0);
}

// Every save writes what the mega-managed businesses earn offline, so no larger income, nor a
// negative one or none that is a number, comes back from a record.
TEST_F(OfflineIncome, ASavedIncomeIsHeldToWhatTheBusinessesEarnOffline) {
    // The one business earns 1000, so SetState holds the saved value between 0 and 1000. A smaller
    // value such as 400 is kept as it is.
    const struct {
        double Saved;
        double Held;
    } cases[] = {{400, 400},
                 {1e308, 1000},
                 {std::numeric_limits<double>::infinity(), 1000},
                 {-5, 0},
                 {-std::numeric_limits<double>::infinity(), 0}};
    for (const auto& c : cases) {
        // The nesting follows the saved form: the record's key, the field of OfflineWorkState,
        // then the number's own "Value".
        SaveSystem::testing::LoadInto(Saver, {{"BusinessOffline", {{"BaseIncome", {{"Value", c.Saved}}}}}});
        EXPECT_DOUBLE_EQ(Work->GetBaseIncome().ToDouble(), c.Held) << c.Saved;
    }
}

// The business is never bought or given a mega manager, so the offline total is zero, GetState
// returns nothing and the key is left out of the save altogether.
TEST(OfflineRecordTest, NoMegaManagerWritesNothing) {
    testing::Chain Game("business_1,10,1000,10,1,10,00:00:00,5,\n");
    Game.Load();
    auto Server = std::make_shared<ProjectUtils::testing::FakeServerTime>();
    auto Work =
        std::make_shared<OfflineWork>(std::make_shared<OfflineIncomeCounter>(Span(24h), Span(30s), 0.1),
                                      std::make_shared<ProjectUtils::TimeInPause>(
                                          Server, std::make_shared<platform::testing::FakeLocalClock>()));
    OfflineWorkSaveHandler Saver(Work, Game.Manager);
    EXPECT_FALSE(SaveSystem::testing::SaveOf(Saver).contains("BusinessOffline"));
}

}  // namespace
}  // namespace BusinessSystem
