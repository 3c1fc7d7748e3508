/*
 * Checks that running boosters reach the core's income and welfare figures, through the registry,
 * the maps of affected categories and types, and the adapters. The fixture builds that chain over
 * a fake clock; a test then grants, marks or removes a booster by name and reads the figure at the
 * far end. Nothing is rebuilt between a change and the next read, so the chain has to ask the
 * registry anew. The static maps are also checked on their own, since they depend on no registry
 * state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "boosters/income/IncomeBooster.h"
#include "boosters/income/PaymentsBoosterAdapter.h"
#include "boosters/income/WelfareBooster.h"
#include "boosters/income/WelfareBoosterAdapter.h"
#include "boosters/model/BoosterManager.h"
#include "core/payments/IncomeBooster.h"
#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/WelfareDynamic.h"
#include "util/time/testing/FakeServerTime.h"

namespace GameBoosters {
namespace {

using namespace std::chrono_literals;
using GameCore::WelfareType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The core's multipliers over the boosters' adapters, wired as the installer wires them.
class IncomeAndWelfareBoostersTest : public ::testing::Test {
protected:
    // The members' default initializers have run before this body starts, so Income and Welfare
    // are already set when the adapters take them.
    IncomeAndWelfareBoostersTest() {
        std::vector<std::shared_ptr<PaymentsSystem::IPaymentsBooster>> payments;
        // Collection gets no adapter here, so its multiplier shows what a category without
        // boosters receives.
        for (const char* category : {"Job", "Business", "Investment", "Pets"}) {
            payments.push_back(std::make_shared<PaymentsBoosterAdapter>(category, Income));
        }
        Multipliers = std::make_unique<PaymentsSystem::IncomeBooster>(payments);
        for (const WelfareType type : {WelfareType::Health, WelfareType::Happiness, WelfareType::LifeTime}) {
            WelfareBoosters.push_back(std::make_shared<WelfareBoosterAdapter>(type, Welfare));
        }
    }

    // The order must match IncomeCase::Multipliers, because the two lists are compared by
    // position.
    std::vector<double> IncomeMultipliers() const {
        return {Multipliers->GetMultiplier("Job"), Multipliers->GetMultiplier("Business"),
                Multipliers->GetMultiplier("Investment"), Multipliers->GetMultiplier("Pets"),
                Multipliers->GetMultiplier("Collection")};
    }

    // Members initialize in the order they are declared: Clock has to come before Boosters, and
    // Boosters before Income and Welfare, or a null pointer would be handed on.
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<BoosterManager> Boosters = std::make_shared<BoosterManager>(Clock);
    std::shared_ptr<IncomeBooster> Income = std::make_shared<IncomeBooster>(Boosters);
    std::shared_ptr<WelfareBooster> Welfare = std::make_shared<WelfareBooster>(Boosters);
    std::unique_ptr<PaymentsSystem::IncomeBooster> Multipliers;
    std::vector<std::shared_ptr<GameCore::IWelfareBooster>> WelfareBoosters;
};

// One set of boosters running together and the multipliers expected from it.
struct IncomeCase {
    const char* Label;
    std::vector<const char*> Running;
    // Job, Business, Investment, Pets, and a category without boosters.
    std::vector<double> Multipliers;
};

class IncomeMultiplierTest : public IncomeAndWelfareBoostersTest,
                             public ::testing::WithParamInterface<IncomeCase> {};

// The adapter asks only whether some booster of its category runs, so overlapping boosters do not
// multiply. With Income and JobIncomeX2 both running, Job gets 2 and not 4.
TEST_P(IncomeMultiplierTest, EachCategoryIsDoubledOnceWhateverNumberOfItsBoostersRun) {
    for (const char* name : GetParam().Running) {
        Boosters->AddDuration(name, 1h, false);
    }
    EXPECT_EQ(IncomeMultipliers(), GetParam().Multipliers);
}

// In the last case "Business" is a booster's name, not the payments category: it stands in no
// income list, so the category of the same name stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Boosters, IncomeMultiplierTest,
    ::testing::Values(
        IncomeCase{"none", {}, {1, 1, 1, 1, 1}}, IncomeCase{"income", {"Income"}, {2, 2, 1, 1, 1}},
        IncomeCase{"incomeAndJob", {"Income", "JobIncomeX2"}, {2, 2, 1, 1, 1}},
        IncomeCase{"business", {"BusinessIncomeX2"}, {1, 2, 1, 1, 1}},
        IncomeCase{"full", {"FullIncomeX2"}, {2, 2, 2, 2, 1}},
        IncomeCase{"all", {"FullIncomeX2", "Income", "JobIncomeX2", "BusinessIncomeX2"}, {2, 2, 2, 2, 1}},
        IncomeCase{"othersOnly", {"SpeedUp", "Immortal", "Business"}, {1, 1, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.Label); });

// A timed booster is paused, not active, while the clock is unavailable, so Job falls back to 1.
// An unlimited booster is answered before a timer is looked up and needs no clock.
TEST_F(IncomeAndWelfareBoostersTest, WithoutAClockATimedBoosterDoublesNothingAndAnUnlimitedOneStillDoes) {
    Boosters->AddDuration("Income", 1h, false);
    Clock->SetAvailable(false);
    EXPECT_EQ(Multipliers->GetMultiplier("Job"), 1.0);
    Boosters->SetUnlimited("BusinessIncomeX2");
    EXPECT_EQ(Multipliers->GetMultiplier("Business"), 2.0);
    EXPECT_TRUE(Income->HasPermanentEffect("Business"));
    // Income still has its timer and covers Job, but a timer never counts as permanent.
    EXPECT_FALSE(Income->HasPermanentEffect("Job"));
}

// A monthly change of a set size, so the expected sums can be worked out by hand.
class FixedDynamic final : public GameCore::IWelfareDynamic {
public:
    FixedDynamic(WelfareType type, double value) : m_Type(type), m_Value(value) {}
    WelfareType Type() const override { return m_Type; }
    double GetPerMonthValue() const override { return m_Value; }

private:
    WelfareType m_Type;
    double m_Value;
};

// The booster's multiplier is 0 or 1 and applies to the gains as well as the losses. Health starts
// at -2 + 5 = 3, and Immortal brings it to 0 instead of leaving the gain of 5.
TEST_F(IncomeAndWelfareBoostersTest, ImmortalStopsEveryMonthlyChangeGainsIncluded) {
    const std::vector<std::shared_ptr<GameCore::IWelfareDynamic>> dynamics = {
        std::make_shared<FixedDynamic>(WelfareType::Health, -2.0),
        // An investment that raises health.
        std::make_shared<FixedDynamic>(WelfareType::Health, 5.0),
        std::make_shared<FixedDynamic>(WelfareType::Happiness, -1.0),
        std::make_shared<FixedDynamic>(WelfareType::LifeTime, -1.0)};
    // Built once, before a booster is granted: the later reads show that the multipliers are not
    // fixed at construction.
    const GameCore::WelfareDynamic welfare(dynamics, WelfareBoosters, 0.2);
    EXPECT_EQ(welfare.GetHealthPerMonthValue(), 3.0);

    Boosters->AddDuration("Immortal", 1h, false);
    EXPECT_EQ(welfare.GetHealthPerMonthValue(), 0.0);
    EXPECT_EQ(welfare.GetHappinessPerMonthValue(), 0.0);
    EXPECT_EQ(welfare.GetLifeTimePerMonthValue(), 0.0);

    // Immortal has to go first, since it also freezes LifeTime and would hide that Welfare100 does
    // not: LifeTime returns to -1 below.
    Boosters->Deactivate("Immortal");
    Boosters->AddDuration("Welfare100", 1h, false);
    EXPECT_EQ(welfare.GetHealthPerMonthValue(), 0.0);
    EXPECT_EQ(welfare.GetHappinessPerMonthValue(), 0.0);
    EXPECT_EQ(welfare.GetLifeTimePerMonthValue(), -1.0);

    Boosters->Deactivate("Welfare100");
    // Happiness freezes its own type alone, so Health is back at 3.
    Boosters->AddDuration("Happiness", 1h, false);
    EXPECT_EQ(welfare.GetHealthPerMonthValue(), 3.0);
    EXPECT_EQ(welfare.GetHappinessPerMonthValue(), 0.0);
}

// ElementsAre compares the order too, so these checks also pin the order of the entries in the
// maps.
TEST_F(IncomeAndWelfareBoostersTest, TheMapsTellWhatEachBoosterAffects) {
    EXPECT_THAT(WelfareBooster::GetAffectedWelfareTypes("Immortal"),
                ElementsAre(WelfareType::Health, WelfareType::Happiness, WelfareType::LifeTime));
    EXPECT_THAT(IncomeBooster::GetAffectedPaymentsCategories("BusinessIncomeX2"), ElementsAre("Business"));
    EXPECT_THAT(IncomeBooster::GetAffectedPaymentsCategories("FullIncomeX2"),
                ElementsAre("Job", "Business", "Investment", "Pets"));
    EXPECT_THAT(IncomeBooster::GetAffectedPaymentsCategories("Income"), ElementsAre("Job", "Business"));
    // A name that stands in neither map gives an empty list, not a failure.
    EXPECT_THAT(IncomeBooster::GetAffectedPaymentsCategories("SpeedUp"), IsEmpty());
    EXPECT_THAT(WelfareBooster::GetAffectedWelfareTypes("SpeedUp"), IsEmpty());
    EXPECT_TRUE(IncomeBooster::IsIncomeBooster("JobIncomeX2"));
    EXPECT_FALSE(IncomeBooster::IsIncomeBooster("Immortal"));
    EXPECT_TRUE(WelfareBooster::IsWelfareBooster("Welfare100"));
    EXPECT_FALSE(WelfareBooster::IsWelfareBooster("Income"));
    EXPECT_TRUE(IncomeBooster::IsAffected("Job", "Income"));
    EXPECT_FALSE(IncomeBooster::IsAffected("Investment", "Income"));
    // Collection has no entry in the map, so even the booster with the widest reach does not
    // affect it.
    EXPECT_FALSE(IncomeBooster::IsAffected("Collection", "FullIncomeX2"));
    EXPECT_TRUE(WelfareBooster::IsAffected(WelfareType::LifeTime, "Immortal"));
    // The booster named Health shares its name with a welfare type and freezes only that type.
    EXPECT_FALSE(WelfareBooster::IsAffected(WelfareType::LifeTime, "Health"));
}

// A timed Immortal freezes LifeTime now, but only an unlimited booster makes the effect permanent.
TEST_F(IncomeAndWelfareBoostersTest, PermanentWelfareEffectsComeOnlyFromUnlimitedBoosters) {
    Boosters->AddDuration("Immortal", 1h, false);
    EXPECT_TRUE(Welfare->IsIrreducible(WelfareType::LifeTime));
    EXPECT_FALSE(Welfare->HasPermanentEffect(WelfareType::LifeTime));
    Boosters->SetUnlimited("Health");
    EXPECT_TRUE(Welfare->HasPermanentEffect(WelfareType::Health));
    EXPECT_FALSE(Welfare->HasPermanentEffect(WelfareType::Happiness));
    // This overload takes a booster's name, not a welfare type, and asks the registry for that one
    // booster.
    EXPECT_TRUE(Welfare->HasPermanentEffect("Health"));
}

}  // namespace
}  // namespace GameBoosters
