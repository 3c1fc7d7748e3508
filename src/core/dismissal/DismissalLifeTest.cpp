/*
 * Plays whole days through the composed core to see when an unmet need costs the job and what
 * happens to the balance and the items. The life starts on 10 March 2024, so the month starts of
 * April and May are the two tolerated ones and that of June dismisses. A second core loads the
 * saved state to show that the count goes on from there.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/Root.h"
#include "core/dismissal/FireState.h"
#include "core/life/testing/CoreLife.h"

namespace GameCore {
namespace {

using namespace std::chrono;
using Strings = std::vector<std::string>;

constexpr GameDate Start{year{2024}, month{3}, day{10}};

// The whole core as the game composes it: Job2.1 needs Accommodation 2 and Education 1, and the
// character holds neither.
class DismissalLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set before the life starts, because the calendar takes its first date from
        // it; the assert below checks this.
        m_Clock->SetLocal({2024, 3, 10, 9, 0, 0});
        m_Life.StartNewLife("Alex", "Model1");
        ASSERT_EQ(m_Life.TheCalendar->GetCurrentDate(), Start);
        m_Life.TheBalance->Set(ProjectUtils::BigNumber(100000));
        // Accommodation1 is one level short of the job's need, so the job keeps missing a
        // dependency whether or not the course ends.
        for (const char* name :
             {"Job2.1", "Food2", "Accommodation1", "Clothes2", "Transport1", "Education1"}) {
            m_Life.Names->Activate(name);
        }
        // Stops the test here if an activation was refused, before a later check fails for a less
        // clear reason.
        ASSERT_EQ(m_Life.MainInventory->GetAllItemsNames().size(), 6u);
    }

    // Stops on the given date once its day has begun, month settlement included; a date already
    // reached plays nothing.
    void PlayUntil(GameDate date) {
        while (m_Life.TheCalendar->GetCurrentDate() < date) {
            m_Life.Loop->NextDay();
        }
    }
    FireState& State() { return *m_Life.Container.Resolve<FireState>(); }
    double Coins() const { return m_Life.TheBalance->Value().ToDouble(); }

    // Declared before m_Life, which takes it in its initializer: members are built in the order of
    // declaration.
    std::shared_ptr<platform::testing::FakeLocalClock> m_Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
    Testing::CoreLife m_Life{m_Clock, LIFESIM_DATA_DIR};
};

TEST_F(DismissalLifeTest, TheThirdMonthStartDismissesBeforeTheMonthIsSettled) {
    PlayUntil(GameDate{year{2024}, month{4}, day{30}});
    const double april = Coins();
    PlayUntil(GameDate{year{2024}, month{5}, day{1}});
    // April is settled with the job's income.
    EXPECT_GT(Coins(), april);
    PlayUntil(GameDate{year{2024}, month{5}, day{31}});
    // Two periods equal SafePeriods, so the alert is on but the job is still held.
    EXPECT_EQ(State().Periods(), 2u);
    EXPECT_TRUE(State().HasAlert());
    // Taken on the last day of May, so the difference below covers a single day step and its one
    // settlement.
    const double beforeDismissal = Coins();

    PlayUntil(GameDate{year{2024}, month{6}, day{1}});
    EXPECT_EQ(m_Life.MainInventory->GetAllItemsNames(), (Strings{"Education1"}));
    EXPECT_EQ(m_Life.CoreRoot->GetLostItems()->GetAllItemsNames(),
              (Strings{"Job2.1", "Food2", "Accommodation1", "Clothes2", "Transport1"}));
    EXPECT_EQ(State().Periods(), 0u);
    EXPECT_FALSE(State().HasAlert());
    // May is settled without the job and the dropped items: only the course is paid.
    EXPECT_DOUBLE_EQ(Coins() - beforeDismissal,
                     -m_Life.EducationLibrary->GetItem("Education1")->PaymentPerMonth.ToDouble());

    // Three more month starts pass, and without a job there is no need left to count.
    PlayUntil(GameDate{year{2024}, month{9}, day{1}});
    EXPECT_EQ(State().Periods(), 0u);
}

TEST_F(DismissalLifeTest, TheCountSurvivesAReloadAndANewLifeStartsFromZero) {
    PlayUntil(GameDate{year{2024}, month{5}, day{2}});
    ASSERT_EQ(State().Periods(), 2u);
    const SaveSystem::Json save = m_Life.Save();
    // The record holds the count alone; the alert checked after loading is not stored in it.
    EXPECT_EQ(save.at("FireState"), (SaveSystem::Json{{"Periods", 2}}));

    Testing::CoreLife reloaded{m_Clock, LIFESIM_DATA_DIR};
    reloaded.Load(save);
    EXPECT_EQ(reloaded.Container.Resolve<FireState>()->Periods(), 2u);
    EXPECT_TRUE(reloaded.Container.Resolve<FireState>()->HasAlert());
    // The reloaded job still misses its needs: the next month start dismisses.
    while (reloaded.TheCalendar->GetCurrentDate() < GameDate{year{2024}, month{6}, day{1}}) {
        reloaded.Loop->NextDay();
    }
    EXPECT_EQ(reloaded.MainInventory->GetAllItemsNames(), (Strings{"Education1"}));

    // Only the reloaded core played on, so m_Life still stands at 2 and the zero below comes from
    // the new life.
    m_Life.StartNewLife("Sam", "Model2");
    EXPECT_EQ(State().Periods(), 0u);
    EXPECT_FALSE(State().HasAlert());
}

}  // namespace
}  // namespace GameCore
