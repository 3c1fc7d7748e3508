/*
 * Checks the welfare rules from the single values up to the monthly update. LifeTime and Welfare
 * hold clamped numbers, WelfareDecay turns age and a companion value into a monthly loss, and
 * WelfareDynamic adds up such changes by type and applies the boosters. The components write the
 * result back into the same shared objects that the decays read, so the order of reading and
 * writing within a month matters. The last tests cover how decay periods are read from a table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/loop/GameDates.h"
#include "core/welfare/AgeComponent.h"
#include "core/welfare/DefaultSettings.h"
#include "core/welfare/IWelfareBooster.h"
#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/LifeComponent.h"
#include "core/welfare/LifeEnergy.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareComponent.h"
#include "core/welfare/WelfareDecay.h"
#include "core/welfare/WelfareDecaySettingsReader.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareGroup.h"

namespace GameCore {
namespace {

class FixedDynamic final : public IWelfareDynamic {
public:
    FixedDynamic(WelfareType type, double value) : m_Type(type), m_Value(value) {}
    WelfareType Type() const override { return m_Type; }
    double GetPerMonthValue() const override { return m_Value; }

private:
    WelfareType m_Type;
    double m_Value;
};

class FixedBooster final : public IWelfareBooster {
public:
    FixedBooster(WelfareType type, double value) : m_Type(type), Multiplier(value) {}
    WelfareType Type() const override { return m_Type; }
    double GetMultiplier() const override { return Multiplier; }

    WelfareType m_Type;
    // Public so that a test can change it after the WelfareDynamic is built; the dynamic reads it
    // again on each query.
    double Multiplier;
};

TEST(LifeTimeTest, EnergyNeverGoesBelowZeroAndYearsLeftRoundUp) {
    LifeTime life;
    life.Set(17, 0.5);
    EXPECT_EQ(life.YearsLeft(), 1u);
    life.SubLifeEnergy(1.0);
    EXPECT_DOUBLE_EQ(life.GetLifeEnergy(), 0.0);
    EXPECT_TRUE(life.IsLifeOver());
    for (const auto& [energy, years] :
         std::vector<std::pair<double, std::uint32_t>>{{12, 1}, {12.5, 2}, {0, 0}, {996, 83}}) {
        // 12.5 months are a little over one year and give 2, while exactly 12 give 1 and 996 / 12
        // gives 83.
        EXPECT_EQ(LifeEnergy::ToYears(energy), years) << energy;
    }
    life.AddYearsLeft(2);
    EXPECT_DOUBLE_EQ(life.GetLifeEnergy(), 24.0);
    life.AddLifeEnergy(-30.0);
    EXPECT_DOUBLE_EQ(life.GetLifeEnergy(), 0.0);
    EXPECT_DOUBLE_EQ(DefaultSettings::GetInitialGameState().GetLifeEnergy(), 996.0);
}

TEST(WelfareValueTest, IsClampedToItsRange) {
    Welfare welfare;
    welfare.Set(150);
    EXPECT_DOUBLE_EQ(welfare.Value(), 100.0);
    welfare.Set(1);
    // 1 - 3 would be -2; the value stops at 0, so the 40 added later counts from 0.
    welfare.Sub(3);
    EXPECT_DOUBLE_EQ(welfare.Value(), 0.0);
    EXPECT_TRUE(welfare.IsEmpty());
    welfare.Add(40);
    EXPECT_DOUBLE_EQ(welfare.Value01(), 0.4);
}

// The companion is the welfare value whose level sets how fast the decaying one falls.
class WelfareDecayTest : public ::testing::Test {
protected:
    std::shared_ptr<LifeTime> life = std::make_shared<LifeTime>();
    std::shared_ptr<Welfare> companion = std::make_shared<Welfare>();
};

TEST_F(WelfareDecayTest, TheLossGrowsFromMinToMaxAsTheCompanionFallsBelowTheCriticalLevel) {
    const WelfareDecay decay(WelfareType::Health, life, companion, {{0, 1.2, 7.2}, {60, 30, 54}}, 0.8);
    life->Set(30, 100);
    struct Case {
        double Companion;
        double Expected;
    };
    // At 80 and above the loss is the minimum. Below that it grows in a straight line: 40 is
    // halfway from 80 to 0, so the loss is 1.2 + 0.5 * (7.2 - 1.2) = 4.2.
    for (const Case& c : {Case{90, -1.2}, Case{80, -1.2}, Case{40, -4.2}, Case{0, -7.2}, Case{100, -1.2}}) {
        companion->Set(c.Companion);
        EXPECT_NEAR(decay.GetPerMonthValue(), c.Expected, 1e-9) << c.Companion;
    }
    // The same decay object sees the new age, because it reads the shared LifeTime at each call.
    // Age 60 selects the second period, whose maximum is 54.
    life->Set(60, 100);
    companion->Set(0);
    EXPECT_NEAR(decay.GetPerMonthValue(), -54.0, 1e-9);
}

TEST_F(WelfareDecayTest, ThePeriodIsChosenByAgeAndNoneBelowTheFirst) {
    // The later period comes first in the list, so the choice cannot rest on the list being sorted
    // by age. A start age belongs to its own period: 39 still uses the one from 20, and 40 uses
    // the next.
    const WelfareDecay decay(WelfareType::LifeTime, life, companion, {{40, 1, 8}, {20, 1, 6}}, 0.8);
    companion->Set(0);
    life->Set(19, 100);
    EXPECT_DOUBLE_EQ(decay.GetPerMonthValue(), 0.0);
    life->Set(39, 100);
    EXPECT_DOUBLE_EQ(decay.GetPerMonthValue(), -6.0);
    life->Set(40, 100);
    EXPECT_DOUBLE_EQ(decay.GetPerMonthValue(), -8.0);
}

TEST(WelfareDynamicTest, SumsTheDynamicsOfAKindAndMultipliesByItsBoosters) {
    auto wish = std::make_shared<FixedBooster>(WelfareType::Happiness, 2.0);
    auto immortal = std::make_shared<FixedBooster>(WelfareType::Health, 1.0);
    const WelfareDynamic dynamic({std::make_shared<FixedDynamic>(WelfareType::Health, -3.0),
                                  std::make_shared<FixedDynamic>(WelfareType::Health, 1.0),
                                  std::make_shared<FixedDynamic>(WelfareType::Happiness, -2.0)},
                                 {wish, immortal}, 0.8);
    // Health gives (-3 + 1) * 1 = -2 and happiness -2 * 2 = -4. No dynamic has the LifeTime type,
    // so its sum is 0.
    EXPECT_DOUBLE_EQ(dynamic.GetHealthPerMonthValue(), -2.0);
    EXPECT_DOUBLE_EQ(dynamic.GetHappinessPerMonthValue(), -4.0);
    EXPECT_DOUBLE_EQ(dynamic.GetLifeTimePerMonthValue(), 0.0);
    EXPECT_EQ(dynamic.GetCriticalValuePercents(), 80);
    // A protecting booster stops gains as well as losses.
    immortal->Multiplier = 0.0;
    EXPECT_DOUBLE_EQ(dynamic.GetHealthPerMonthValue(), 0.0);
}

class WelfareComponentsTest : public ::testing::Test {
protected:
    WelfareComponentsTest() {
        group.Health()->Set(100);
        group.Happiness()->Set(100);
        life->Set(17, 996);
    }

    void At(int y, int m, int d) {
        // The first date is the fixed start, 10 March 2019, whose day and month set the
        // anniversary that the age test relies on.
        calendar.Set(*GameDates::FromYmd(2019, 3, 10), *GameDates::FromYmd(y, m, d));
    }

    Calendar calendar;
    WelfareGroup group;
    std::shared_ptr<LifeTime> life = std::make_shared<LifeTime>();
    // Built from life and group, so it has to be declared after them: members are initialised in
    // declaration order.
    std::shared_ptr<WelfareDynamic> dynamic = std::make_shared<WelfareDynamic>(
        std::vector<std::shared_ptr<IWelfareDynamic>>{
            std::make_shared<WelfareDecay>(WelfareType::LifeTime, life, group.Health(),
                                           std::vector<WelfareDecay::Period>{{0, 1, 6}}, 0.8),
            std::make_shared<WelfareDecay>(WelfareType::Health, life, group.Happiness(),
                                           std::vector<WelfareDecay::Period>{{0, 2, 10}}, 0.8),
            std::make_shared<WelfareDecay>(WelfareType::Happiness, life, group.Health(),
                                           std::vector<WelfareDecay::Period>{{0, 4, 20}}, 0.8)},
        std::vector<std::shared_ptr<IWelfareBooster>>{}, 0.8);
    LifeComponent lifeComponent{life, dynamic};
    WelfareComponent welfareComponent{group.Health(), group.Happiness(), dynamic};
    AgeComponent ageComponent{life};
};

TEST_F(WelfareComponentsTest, ChangeOnlyOnAMonthStart) {
    At(2021, 4, 2);
    lifeComponent.NextDay(calendar);
    welfareComponent.NextDay(calendar);
    EXPECT_DOUBLE_EQ(life->GetLifeEnergy(), 996.0);
    EXPECT_DOUBLE_EQ(group.Health()->Value(), 100.0);
    // Health and happiness are still at 100, above the critical 80, so each value loses its
    // minimum: 1 month of energy, 2 of health and 4 of happiness.
    At(2021, 5, 1);
    lifeComponent.NextDay(calendar);
    welfareComponent.NextDay(calendar);
    EXPECT_DOUBLE_EQ(life->GetLifeEnergy(), 995.0);
    EXPECT_DOUBLE_EQ(group.Health()->Value(), 98.0);
    EXPECT_DOUBLE_EQ(group.Happiness()->Value(), 96.0);
}

TEST_F(WelfareComponentsTest, HealthAndHappinessDoNotSeeEachOthersChangeOfTheSameMonth) {
    group.Health()->Set(40);     // happiness loses 4 + 0.5 * 16 = 12
    group.Happiness()->Set(80);  // health loses 2 at the critical level
    // Both losses must be computed before either is applied. With health already at 38, happiness
    // would lose 4 + 16 * 0.525 = 12.4; with happiness already at 68, health would lose 2 + 8 *
    // 0.15 = 3.2.
    welfareComponent.NextMonth();
    EXPECT_DOUBLE_EQ(group.Health()->Value(), 38.0);
    EXPECT_DOUBLE_EQ(group.Happiness()->Value(), 68.0);
}

TEST_F(WelfareComponentsTest, AgeGrowsOnTheAnniversaryOnly) {
    At(2021, 3, 9);
    ageComponent.NextDay(calendar);
    EXPECT_EQ(life->Age(), 17u);
    // Two years have passed since the start date, yet the age rises by one: an anniversary adds a
    // year to the stored age and does not recompute it.
    At(2021, 3, 10);
    ageComponent.NextDay(calendar);
    EXPECT_EQ(life->Age(), 18u);
}

// A row with an empty first column continues the block above it. The second Health row comes after
// another block and is not joined to the first one. The row whose age is x is dropped and makes
// Read return false, but the rows after it are still read.
TEST(WelfareDecaySettingsReaderTest, ReadsBlocksUpToTheNextNamedRow) {
    const ProjectUtils::CSVTable table(
        "Parameter,Age,Min,Max\n"
        "Health,0,1.2,7.2\n"
        ",60,30,54\n"
        "Happiness,0,1.2,7.2\n"
        ",x,1,2\n"
        ",60,1.2,14.4\n"
        "Health,90,1,1\n"
        "LifeTime,0,1,6\n",
        ',');
    const WelfareDecaySettingsReader reader(table);
    std::vector<WelfareDecay::Period> health;
    EXPECT_TRUE(reader.Read("Health", health));
    EXPECT_EQ(health, (std::vector<WelfareDecay::Period>{{0, 1.2, 7.2}, {60, 30, 54}}));

    std::vector<WelfareDecay::Period> happiness;
    EXPECT_FALSE(reader.Read("Happiness", happiness));  // one row skipped, the rest read
    EXPECT_EQ(happiness, (std::vector<WelfareDecay::Period>{{0, 1.2, 7.2}, {60, 1.2, 14.4}}));

    std::vector<WelfareDecay::Period> missing;
    EXPECT_FALSE(reader.Read("Pets", missing));
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(reader.Read("LifeTime").size(), 1u);
}

// Each block has to start at age 0, since an age below the first period has no loss at all.
TEST(WelfareDecaySettingsReaderTest, TheBuiltInTableHasEveryBlockWithoutARejectedRow) {
    std::ifstream file(std::string(LIFESIM_DATA_DIR) + "/Balance/WelfareDecay.csv");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    const ProjectUtils::CSVTable table(text.str(), ',');
    const WelfareDecaySettingsReader reader(table);
    for (const char* block : {"Health", "Happiness", "LifeTime"}) {
        std::vector<WelfareDecay::Period> periods;
        EXPECT_TRUE(reader.Read(block, periods)) << block;
        EXPECT_FALSE(periods.empty()) << block;
        EXPECT_EQ(periods.front().StartAge, 0u) << block;
    }
}

}  // namespace
}  // namespace GameCore
