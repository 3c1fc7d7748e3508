/*
 * Works out each state on demand from the two libraries, the inventory group, the premium info and
 * the job detector, and stores no answer itself. The overloads taking a name look the item up and
 * pass it to those taking an item. Locking then branches on the category, and hiding combines four
 * of the other answers, so a change to one of them changes what is hidden too.
 */
#include "core/queries/ItemsStateResolver.h"

#include <algorithm>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "values/Assert.h"

namespace GameCore {

using ItemsDefinition::ItemsCategory;

ItemsStateResolver::ItemsStateResolver(std::shared_ptr<const GameItemsSettings::Library> library,
                                       std::shared_ptr<const InventoryGroup> inventory,
                                       std::shared_ptr<const PremiumItemsInfo> premiumItemsInfo,
                                       std::shared_ptr<const NextJobDetector> jobDetector,
                                       std::shared_ptr<const CoreItems::JobLibrary> jobLibrary)
    : m_Library(std::move(library)),
      m_Inventory(std::move(inventory)),
      m_PremiumItemsInfo(std::move(premiumItemsInfo)),
      m_JobDetector(std::move(jobDetector)),
      m_JobLibrary(std::move(jobLibrary)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotNull(m_PremiumItemsInfo);
    DebugUtils::Assert::IsNotNull(m_JobDetector);
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
}

bool ItemsStateResolver::IsActive(std::string_view name) const {
    return m_Inventory->Main.HasItem(name);
}

bool ItemsStateResolver::IsInProgress(std::string_view name) const {
    return m_Inventory->Temporal.HasItem(name);
}

bool ItemsStateResolver::IsLocked(std::string_view name) const {
    const auto item = m_Library->GetItem(name);
    return item && IsLocked(*item);
}

bool ItemsStateResolver::IsLocked(const GameItemsSettings::Item& item) const {
    // Tested first, because a course is not a job and would otherwise fall through to the level
    // comparison.
    if (item.Category == ItemsCategory::Education) {
        return false;
    }
    return IsJob(item.Category) ? IsJobLocked(item) : IsInventoryItemLocked(item);
}

bool ItemsStateResolver::IsJobLocked(const GameItemsSettings::Item& item) const {
    // Strictly less, so the current job itself stays unlocked: with the current order at 2, orders
    // 0 and 1 are locked, 2 and 3 are not.
    return m_JobLibrary->GetOrder(item.Name) < m_JobDetector->GetCurrentJobOrder();
}

bool ItemsStateResolver::IsInventoryItemLocked(const GameItemsSettings::Item& item) const {
    return item.Level < GetRequiredLevel(item.Category);
}

std::uint32_t ItemsStateResolver::GetRequiredLevel(std::string_view category) const {
    std::uint32_t level = 0;
    // Every held job counts, not only the current one: if two held jobs ask for levels 2 and 3,
    // the result is 3, and an item of level 2 is locked. A job without a record in the library is
    // skipped.
    for (const auto& job : m_Inventory->Main.GetItemsInCategory(ItemsCategory::Job)) {
        if (const auto record = m_Library->GetItem(job->Name())) {
            level = std::max(level, record->GetRequirementValue(category));
        }
    }
    return level;
}

bool ItemsStateResolver::IsNextJob(std::string_view name) const {
    return name == m_JobDetector->GetNextJobName();
}

bool ItemsStateResolver::IsHidden(std::string_view name) const {
    // A name the library lacks is not locked, so it reads as hidden unless it is held, in progress
    // or next.
    return !IsLocked(name) && !IsActive(name) && !IsInProgress(name) && !IsNextJob(name);
}

bool ItemsStateResolver::IsPremium(std::string_view name) const {
    const auto item = m_Library->GetItem(name);
    return item && IsPremium(*item);
}

bool ItemsStateResolver::IsPremium(const GameItemsSettings::Item& item) const {
    return item.IsPremium && !m_PremiumItemsInfo->IsBoughtOrUnlocked(item.Name);
}

bool ItemsStateResolver::IsJob(std::string_view category) {
    const ItemsDefinition::CategoryInfo* info = ItemsDefinition::FindCategory(category);
    // An unknown category has no info and so is not a job.
    return info && info->Kind == ItemsDefinition::CategoryKind::Job;
}

}  // namespace GameCore
