#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

namespace GameCore::Testing {

// The built-in tables with the item info and the requirements library, as the root list adds
// them; bindMore: the bindings of other features, after these.
inline std::unique_ptr<CoreLife> NewWholeLife(std::shared_ptr<platform::testing::FakeLocalClock> clock,
                                              std::vector<std::shared_ptr<IWelfareDynamic>> dynamics,
                                              const std::function<void(di::Container&)>& bindMore = {}) {
    auto life = std::make_unique<CoreLife>(
        std::move(clock), std::make_shared<engine::Resources>(LIFESIM_DATA_DIR), std::move(dynamics),
        [&bindMore](di::Container& container) {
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
            if (bindMore) {
                bindMore(container);
            }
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
            if (entry.Name == ItemsDefinition::ItemsCategory::Education) {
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
        for (const auto& item :
             m_Life.MainInventory->GetItemsInCategory(ItemsDefinition::ItemsCategory::Education)) {
            if (item->Level() == 0) {
                return true;
            }
        }
        return false;
    }

    // The ordinary (not premium) item of that level of the category; empty when there is none.
    std::string ItemAtLevel(const std::string& category, std::uint32_t level) const {
        if (category == ItemsDefinition::ItemsCategory::Education) {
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

}  // namespace GameCore::Testing
