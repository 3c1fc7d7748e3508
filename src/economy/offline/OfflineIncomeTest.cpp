#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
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
    std::vector<double> Paid;

protected:
    void Consume(const RewardSystem::CoinsReward& reward) override {
        Paid.push_back(reward.Value().ToDouble());
    }
};

// Counts the posts through an observer of the real dispatcher.
struct CountingObserver final : ProjectUtils::IUpdateDispatcher::IObserver {
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

// One mega-managed business of 1000 a run, paused and resumed on a driven server clock.
struct OfflineIncome : ::testing::Test {
    OfflineIncome() : chain("business_1,10,1000,10,1,10,00:00:00,5,\n") {
        chain.Currency->Coins = 10;
        chain.Load();
        chain.At(0).TryToBuyBusiness();
        chain.At(0).TryToHireMegaManager();
    }

    void Away(std::chrono::seconds duration) {
        saver.OnPauseSession();
        pause->OnPause();
        server->Advance(duration);
        pause->OnResume();
        silent.OnResumeSession(ProjectUtils::SessionStatus{});
    }

    testing::Chain chain;
    CountingObserver posts;
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> server =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<platform::testing::FakeLocalClock> local =
        std::make_shared<platform::testing::FakeLocalClock>(1'700'000'000);
    std::shared_ptr<ProjectUtils::TimeInPause> pause =
        std::make_shared<ProjectUtils::TimeInPause>(server, local);
    std::shared_ptr<OfflineIncomeCounter> counter =
        std::make_shared<OfflineIncomeCounter>(Span(24h), Span(30s), 0.1);
    std::shared_ptr<OfflineIncomeNotifyPolicy> policy =
        std::make_shared<OfflineIncomeNotifyPolicy>(Span(3min));
    std::shared_ptr<OfflineWork> work = std::make_shared<OfflineWork>(counter, pause);
    std::shared_ptr<CoinsRecorder> coins = std::make_shared<CoinsRecorder>();
    std::shared_ptr<OfflineIncomeConsumer> consumer = std::make_shared<OfflineIncomeConsumer>(
        std::make_shared<RewardSystem::RewardConsumer>(
            std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{coins}),
        work);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> updates = [this] {
        auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
        dispatcher->AddObserver(&posts, 0);
        return dispatcher;
    }();
    OfflineWorkSaveHandler saver{work, chain.Manager};
    OfflineIncomeSilentConsumer silent{work, updates, consumer, policy};
    MegaManagerOfflineIncomeTask task{nullptr, work, policy};
};

TEST(OfflineIncomeCounterTest, PaysATenthOfTheBasePerFullHalfMinuteUpToADay) {
    const OfflineIncomeCounter counter(Span(24h), Span(30s), 0.1);
    const ProjectUtils::BigNumber base(1000);
    EXPECT_DOUBLE_EQ(counter.EvaluateIncome(base, Span(29s)).ToDouble(), 0);
    EXPECT_DOUBLE_EQ(counter.EvaluateIncome(base, Span(30s)).ToDouble(), 100);
    EXPECT_DOUBLE_EQ(counter.EvaluateIncome(base, Span(2min + 59s)).ToDouble(), 500);
    EXPECT_DOUBLE_EQ(counter.EvaluateIncome(base, Span(3min)).ToDouble(), 600);
    EXPECT_DOUBLE_EQ(counter.EvaluateIncome(base, Span(48h)).ToDouble(), 288'000);
}

TEST_F(OfflineIncome, AnAbsenceOf29SecondsPaysNothingAndKeepsTheBase) {
    Away(29s);
    EXPECT_TRUE(coins->Paid.empty());
    EXPECT_DOUBLE_EQ(work->GetBaseIncome().ToDouble(), 1000);
    EXPECT_FALSE(task.IsReady("Main"));
}

TEST_F(OfflineIncome, AnAbsenceUnderThreeMinutesIsPaidSilently) {
    Away(2min + 59s);
    EXPECT_THAT(coins->Paid, ::testing::ElementsAre(::testing::DoubleEq(500)));
    EXPECT_EQ(posts.Posts, 1);
    EXPECT_FALSE(work->HasIncome());
    EXPECT_FALSE(task.IsReady("Main"));
}

TEST_F(OfflineIncome, ThreeMinutesWaitForTheDialogOnTheMainScreen) {
    Away(3min);
    EXPECT_TRUE(coins->Paid.empty());
    EXPECT_FALSE(task.IsReady("Bank"));
    EXPECT_TRUE(task.IsReady("MainOnEnter"));
    EXPECT_TRUE(task.IsReady("Main"));
    EXPECT_TRUE(task.DoNotRemove());
    EXPECT_EQ(task.Priority(), 0);
    EXPECT_DOUBLE_EQ(consumer->GetReward()->Value().ToDouble(), 600);
    consumer->Activate();
    // Six periods of a tenth, the factor first: 600 within a rounding.
    EXPECT_THAT(coins->Paid, ::testing::ElementsAre(::testing::DoubleEq(600)));
    EXPECT_FALSE(task.IsReady("Main"));
}

TEST_F(OfflineIncome, TwoDaysPayAsOne) {
    Away(48h);
    EXPECT_DOUBLE_EQ(consumer->GetReward()->Value().ToDouble(), 288'000);
}

TEST_F(OfflineIncome, UpgradesAfterThePauseDoNotChangeWhatIsOwed) {
    saver.OnPauseSession();
    pause->OnPause();
    chain.Currency->Coins = 100;
    chain.At(0).TryToUpgrade();
    server->Advance(60s);
    EXPECT_DOUBLE_EQ(work->GetIncome().ToDouble(), 200);
}

TEST_F(OfflineIncome, WithoutTheServerClockNothingIsPaidUntilItSyncs) {
    saver.OnPauseSession();
    pause->OnPause();
    server->Advance(60s);
    server->SetAvailable(false);
    silent.OnResumeSession(ProjectUtils::SessionStatus{});
    EXPECT_TRUE(coins->Paid.empty());
    server->SetAvailable(true);
    silent.OnSynced(server->GetCurrentTimeStamp());
    EXPECT_THAT(coins->Paid, ::testing::ElementsAre(::testing::DoubleEq(200)));
}

TEST_F(OfflineIncome, TheRecordCarriesTheMegaManagedIncomeAndANewLifeClearsIt) {
    const SaveSystem::Json save = SaveSystem::testing::SaveOf(saver);
    EXPECT_EQ(save.dump(), R"({"BusinessOffline":{"BaseIncome":{"Value":1000.0}}})");
    work->Reset();
    SaveSystem::testing::LoadInto(saver, save);
    EXPECT_DOUBLE_EQ(work->GetBaseIncome().ToDouble(), 1000);
    saver.Restart({});
    EXPECT_DOUBLE_EQ(work->GetBaseIncome().ToDouble(), 0);
    SaveSystem::testing::LoadInto(saver, SaveSystem::Json::object());
    EXPECT_DOUBLE_EQ(work->GetBaseIncome().ToDouble(), 0);
}

TEST(OfflineRecordTest, NoMegaManagerWritesNothing) {
    testing::Chain chain("business_1,10,1000,10,1,10,00:00:00,5,\n");
    chain.Load();
    auto server = std::make_shared<ProjectUtils::testing::FakeServerTime>();
    auto work =
        std::make_shared<OfflineWork>(std::make_shared<OfflineIncomeCounter>(Span(24h), Span(30s), 0.1),
                                      std::make_shared<ProjectUtils::TimeInPause>(
                                          server, std::make_shared<platform::testing::FakeLocalClock>()));
    OfflineWorkSaveHandler saver(work, chain.Manager);
    EXPECT_FALSE(SaveSystem::testing::SaveOf(saver).contains("BusinessOffline"));
}

}  // namespace
}  // namespace BusinessSystem
