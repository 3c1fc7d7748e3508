#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/JobItem.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/cooldown/IDurationInfo.h"
#include "core/cooldown/ItemsCooldownConfigurator.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsSections.h"
#include "core/life/testing/CoreLife.h"
#include "core/queries/ItemsInfoInstaller.h"
#include "core/queries/NextJobDetector.h"
#include "core/requirements/Library.h"
#include "core/requirements/RequirementsLibraryInstaller.h"
#include "core/welfare/IWelfareDynamic.h"
#include "engine/Log.h"

namespace GameCore {
namespace {

using ItemsDefinition::ItemsCategory;
using Testing::CoreLife;

constexpr const char* FinalJob = "Job7.9";

// The welfare services and pets of later features keep health and happiness up; while they do
// not exist, a fixed monthly gain above every decay at the top of the scale stands for them, so
// the life lasts as long as its life energy.
std::vector<std::shared_ptr<IWelfareDynamic>> WelfareUpkeep() {
    return {std::make_shared<Testing::FixedWelfareDynamic>(WelfareType::Health, 5.0),
            std::make_shared<Testing::FixedWelfareDynamic>(WelfareType::Happiness, 1.2)};
}

// The built-in tables with the item info and the requirements library, as the root list adds
// them.
std::unique_ptr<CoreLife> NewLife(std::shared_ptr<platform::testing::FakeLocalClock> clock,
                                  std::vector<std::shared_ptr<IWelfareDynamic>> dynamics) {
    auto life = std::make_unique<CoreLife>(
        std::move(clock), std::make_shared<engine::Resources>(LIFESIM_DATA_DIR), std::move(dynamics),
        [](di::Container& container) {
            container.Install<ItemsInfoInstaller>();
            container.Install<ItemsRequirements::RequirementsLibraryInstaller>();
            // The item cooldown as far as the requirements read it; its controller runs on the
            // frame's worker, which a headless core has not.
            container.Bind<ItemsCooldown::Cooldown>().AsSingle();
            container.Bind<ItemsCooldown::IDurationInfo>()
                .FromMethod(&ItemsCooldown::ItemsCooldownConfigurator::CreateDurationInfo)
                .AsSingle();
            container.Bind<ItemsCooldown::CooldownInfo>()
                .FromMethod(&ItemsCooldown::ItemsCooldownConfigurator::CreateCooldownInfo)
                .AsSingle();
        });
    life->StartNewLife("Sam", "Model1");
    return life;
}

// A simple player: takes the next job as soon as its requirements hold, and moves each category
// up one level at a time toward what the next level of jobs asks, studying only for that. An
// item is taken only when the requirements library lets it, the activation warning stays silent
// and the income still covers the monthly costs.
class SimpleStrategy {
public:
    explicit SimpleStrategy(CoreLife& life)
        : m_Life(life),
          m_Requirements(life.Container.Resolve<ItemsRequirements::Library>()),
          m_Jobs(life.Container.Resolve<NextJobDetector>()) {}

    void PlayDay() {
        for (bool progress = true; progress;) {
            progress = TakeNextJob() || MoveTowardNextLevel();
        }
    }

private:
    bool CanTake(const std::string& name) const {
        return m_Requirements->GetAggregateRequirement(name)->IsFullFilled() &&
               !m_Life.Analyzer->IsLeadToLowBalance(name) && KeepsIncomePositive(name);
    }

    // Never lives beyond the income: the month's net stays above 0 with the item.
    bool KeepsIncomePositive(const std::string& name) const {
        double change = 0;
        if (const auto item = m_Life.InventoryLibrary->GetItem(name)) {
            change -= item->PaymentPerMonth.ToDouble();
            if (const auto held = m_Life.MainInventory->GetItemInCategory(item->Category)) {
                if (const auto old = m_Life.InventoryLibrary->GetItem(held->Name())) {
                    change += old->PaymentPerMonth.ToDouble();
                }
            }
        } else if (const auto course = m_Life.EducationLibrary->GetItem(name)) {
            change -= course->PaymentPerMonth.ToDouble();
        } else {
            return true;  // a job only adds
        }
        return m_Life.Payments->GetTotalMonthlyIncome(true).ToDouble() + change > 0;
    }

    bool Take(const std::string& name) {
        if (name.empty() || !CanTake(name)) {
            return false;
        }
        m_Life.Names->Activate(name);
        return m_Life.MainInventory->HasItem(name);
    }

    bool TakeNextJob() {
        const auto next = m_Jobs->GetNextJob();
        return next && Take(next->Name);
    }

    // The first job of the level above the held one.
    CoreItems::JobItemPtr NextLevelJob() const {
        const auto current = m_Jobs->GetCurrentJob();
        const std::uint32_t level = current ? current->Level + 1 : 1;
        const auto jobs = m_Life.JobLibrary->GetItems(level);
        return jobs.empty() ? nullptr : jobs.front();
    }

    bool MoveTowardNextLevel() {
        const auto target = NextLevelJob();
        if (!target) {
            return false;
        }
        for (const auto& entry : target->Requirements.Entries()) {
            const std::uint32_t held = m_Life.MainInventory->GetLevelInCategory(entry.Name);
            if (entry.Name == ItemsCategory::Education) {
                if (held < entry.Value && !StudyInProgress() && Take(ItemAtLevel(entry.Name, held + 1))) {
                    return true;
                }
            } else if (m_Life.InventoryLibrary->HasCategory(entry.Name) && held < entry.Value &&
                       Take(ItemAtLevel(entry.Name, held + 1))) {
                return true;
            }
        }
        return false;
    }

    bool StudyInProgress() const {
        for (const auto& item : m_Life.MainInventory->GetItemsInCategory(ItemsCategory::Education)) {
            if (item->Level() == 0) {
                return true;
            }
        }
        return false;
    }

    // The ordinary (not premium) item of that level of the category; empty when there is none.
    std::string ItemAtLevel(const std::string& category, std::uint32_t level) const {
        if (category == ItemsCategory::Education) {
            for (const auto& course : *m_Life.EducationLibrary) {
                if (course->Level == level) {
                    return course->Name;
                }
            }
            return {};
        }
        for (const auto& item : m_Life.InventoryLibrary->GetItems(category)) {
            if (item->Level == level && item->Section != ItemsDefinition::ItemsSections::Premium) {
                return item->Name;
            }
        }
        return {};
    }

    CoreLife& m_Life;
    std::shared_ptr<ItemsRequirements::Library> m_Requirements;
    std::shared_ptr<NextJobDetector> m_Jobs;
};

class WholeLifeTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        m_Clock->SetLocal({2024, 5, 17, 9, 30, 0});
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    std::shared_ptr<platform::testing::FakeLocalClock> m_Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
};

TEST_F(WholeLifeTest, ASensiblePlayerReachesTheLastJobWithinOneLife) {
    const auto life = NewLife(m_Clock, WelfareUpkeep());
    SimpleStrategy strategy(*life);
    std::uint32_t reachedAt = 0;
    while (!life->Loop->IsFinished()) {
        strategy.PlayDay();
        if (life->MainInventory->HasItem(FinalJob)) {
            reachedAt = life->Life->Age();
            break;
        }
        life->Loop->NextDay();
    }
    ASSERT_NE(reachedAt, 0u) << "the life ended at " << life->Life->Age() << " holding "
                             << testing::PrintToString(life->MainInventory->GetAllItemsNames());
    std::printf("%s reached at age %u\n", FinalJob, reachedAt);
    EXPECT_TRUE(life->Container.Resolve<BestJobInfo>()->IsFinalJobReachedInCurrentGame());
    // Within one long life, not in the first years.
    EXPECT_GE(reachedAt, 40u);
    EXPECT_LE(reachedAt, 90u);
}

TEST_F(WholeLifeTest, ACharacterWhoTakesNothingEndsTheGameByMoneyOrWelfare) {
    const auto life = NewLife(m_Clock, {});
    for (int day = 0; day < 100 * 366 && !life->Loop->IsFinished(); ++day) {
        life->Loop->NextDay();
    }
    ASSERT_TRUE(life->Loop->IsFinished());
    EXPECT_TRUE(life->Health()->IsEmpty() || life->Happiness()->IsEmpty());
    EXPECT_LT(life->Life->Age(), 30u);
}

}  // namespace
}  // namespace GameCore
