/*
 * Plays whole months of a life and checks what held investments do to coins, welfare and tickets.
 * Each test starts on the first of a month, grants item rewards through the real reward consumer
 * and then moves the day loop to later month starts. Expected values are differences from a
 * reading taken beforehand, so that whatever else the life earns or loses drops out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "boosters/GameBoostersInstaller.h"
#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "core/life/testing/CoreLife.h"
#include "core/life/testing/SimpleStrategy.h"
#include "currencies/stars/MetaInstaller.h"
#include "currencies/tickets/TicketInstaller.h"
#include "currencies/tickets/TicketsBalance.h"
#include "economy/investments/InvestmentsInstaller.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/consumers/RewardConsumerInstaller.h"
#include "rewards/model/ItemReward.h"
#include "util/time/testing/FakeServerTime.h"

namespace InvestmentsSystem {
namespace {

using namespace std::chrono_literals;
using GameBoosters::BoosterNames;
using ProjectUtils::BigNumber;

// A life of the core with the boosters, tickets, rewards and investments as the game installs
// them, on a server clock that stands still.
class InvestmentsLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Clock->SetLocal({2024, 5, 17, 9, 30, 0});
        Life = GameCore::Testing::NewWholeLife(Clock, {}, [this](di::Container& container) {
            // The server time and the resources are bound first as ready instances; the installers
            // after them bring classes that resolve them.
            container.Bind<ProjectUtils::IServerTime>().FromInstance(Server);
            container.Bind<engine::Resources>().FromInstance(
                std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)));
            container.Install<ProjectConfig::GameBoostersInstaller>();
            container.Install<Tickets::TicketInstaller>();
            container.Install<MetaIntegration::MetaInstaller>();
            container.Install<RewardSystem::RewardConsumerInstaller>();
            container.Install<ProjectConfig::InvestmentsInstaller>();
        });
        Life->StartNewLife("Kim", "Woman");
        Life->TheBalance->Set(BigNumber(1'000'000));
        // Ends setup on a month's first day, so the next PlayToMonthStart covers one full month
        // and not the rest of a started one.
        PlayToMonthStart();
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    // Goes through RewardConsumer as a bought or won item would, so the handlers run too. Each
    // pass adds one consumable level.
    void Grant(const std::string& name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Life->Container.Resolve<RewardSystem::RewardConsumer>()->Consume(RewardSystem::ItemReward(name));
        }
    }
    // Days up to and including the next first of a month.
    void PlayToMonthStart() {
        // Steps a day before testing, so a call made on the first of a month moves on to the next
        // first and does not return at once.
        do {
            Life->Loop->NextDay();
        } while (!Life->TheCalendar->IsBeginningOfMonth());
    }
    // What the coins gained over the next month.
    double MonthGain() {
        // Includes the day of the next month start, when the monthly settlement is paid.
        const double before = Life->TheBalance->Value().ToDouble();
        PlayToMonthStart();
        return Life->TheBalance->Value().ToDouble() - before;
    }
    void Boost(std::string_view name) {
        // The duration is far from running out, because the server clock does not move while the
        // days are played.
        Life->Container.Resolve<GameBoosters::BoosterManager>()->AddDuration(name, 1000h, false);
    }
    std::uint32_t Tickets() { return Life->Container.Resolve<Tickets::TicketsBalance>()->Value(); }

    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Server =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    // Declared after the clocks and so destroyed before them.
    std::unique_ptr<GameCore::Testing::CoreLife> Life;
};

TEST_F(InvestmentsLifeTest, IncomeIsPaidInTheMonthlySettlementAndDoubledUnderFullIncome) {
    // A month without investments is the baseline that both later months are compared with.
    const double without = MonthGain();
    Grant("JobInvestment", 2);
    // Two levels at 150 coins each give 300.
    EXPECT_EQ(Life->Payments->GetMonthlyIncome("Investment", false), BigNumber(300));
    EXPECT_DOUBLE_EQ(MonthGain() - without, 300);
    Boost(BoosterNames::FullIncomeX2);
    EXPECT_EQ(Life->Payments->GetMonthlyIncome("Investment", true), BigNumber(600));
    // 2 x 300 = 600. The unboosted baseline still fits only as long as this life has no other
    // income that the booster doubles.
    EXPECT_DOUBLE_EQ(MonthGain() - without, 600);
}

TEST_F(InvestmentsLifeTest, HealthAndHappinessComeEveryMonthUntilWelfareIsFrozen) {
    const double health = Life->Dynamic->GetHealthPerMonthValue();
    const double happiness = Life->Dynamic->GetHappinessPerMonthValue();
    Grant("AccommodationInvestment", 2);
    Grant("MaritalInvestment");
    // Two levels at 2 health each add 4, and the one marital level adds 1 happiness; both are
    // measured against the life's own monthly change.
    EXPECT_DOUBLE_EQ(Life->Dynamic->GetHealthPerMonthValue() - health, 4);
    EXPECT_DOUBLE_EQ(Life->Dynamic->GetHappinessPerMonthValue() - happiness, 1);

    Boost(BoosterNames::Welfare100);
    // The freeze brings the whole monthly change to zero, not just the investments' share, so
    // these are absolute values.
    EXPECT_DOUBLE_EQ(Life->Dynamic->GetHealthPerMonthValue(), 0);
    EXPECT_DOUBLE_EQ(Life->Dynamic->GetHappinessPerMonthValue(), 0);
    const double healthBefore = Life->Health()->Value();
    const double happinessBefore = Life->Happiness()->Value();
    PlayToMonthStart();
    EXPECT_DOUBLE_EQ(Life->Health()->Value(), healthBefore);
    EXPECT_DOUBLE_EQ(Life->Happiness()->Value(), happinessBefore);
}

TEST_F(InvestmentsLifeTest, TicketsComeAtEveryThirdMonthStartAtTheLevelOfThatMoment) {
    Grant("EducationInvestment", 2);
    const std::uint32_t start = Tickets();
    PlayToMonthStart();
    PlayToMonthStart();
    // Two of the three months have passed, so nothing is paid yet.
    EXPECT_EQ(Tickets(), start);
    PlayToMonthStart();
    // 2 levels x 5 tickets = 10 at the third month start.
    EXPECT_EQ(Tickets(), start + 10);
    PlayToMonthStart();
    PlayToMonthStart();
    // Granted two months into the second period: the coming payment counts these levels in full.
    Grant("EducationInvestment", 2);
    PlayToMonthStart();
    // The second payment is 4 x 5 = 20, which with the first 10 makes 30.
    EXPECT_EQ(Tickets(), start + 30);
}

}  // namespace
}  // namespace InvestmentsSystem
