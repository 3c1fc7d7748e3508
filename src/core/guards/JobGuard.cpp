/*
 * Decides whether a tagged part of the game is open by asking up to three sources in turn: the
 * best job of the current life, the held items and the first business. The first source that
 * applies settles the answer.
 */
#include "core/guards/JobGuard.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/best/BestJobInfo.h"
#include "core/guards/BusinessGuard.h"
#include "core/guards/JobGuardInfo.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsCategory.h"
#include "core/payments/IBusinessManager.h"
#include "values/Assert.h"

namespace GameCore {

JobGuard::JobGuard(JobGuardInfo guardInfo, std::shared_ptr<const BestJobInfo> jobInfo,
                   std::shared_ptr<const Inventory> inventory,
                   std::shared_ptr<const PaymentsSystem::IBusinessManager> businessManager)
    : m_GuardInfo(std::move(guardInfo)),
      m_JobInfo(std::move(jobInfo)),
      m_Inventory(std::move(inventory)),
      m_BusinessManager(std::move(businessManager)) {
    // These two are dereferenced in IsAvailable with no further check; the business manager is
    // only passed on as a pointer.
    DebugUtils::Assert::IsNotNull(m_JobInfo);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

bool JobGuard::IsAvailable() const {
    // Signed against unsigned as numbers: no job (-1) reaches nothing, an unknown job is never reached.
    if (static_cast<std::int64_t>(m_JobInfo->BestJobInCurrentGameOrder()) >=
        static_cast<std::int64_t>(m_GuardInfo.JobOrder)) {
        return true;
    }
    const auto& categories = ItemsDefinition::ItemsCategory::GetAllCategories();
    // For a tag found in the category list the inventory's answer is final: with no item held the
    // result is false and the business test is not reached.
    if (std::find(categories.begin(), categories.end(), m_GuardInfo.Tag) != categories.end()) {
        return m_Inventory->HasCategory(m_GuardInfo.Tag);
    }
    if (m_GuardInfo.Tag == ItemsDefinition::ItemsCategory::Business) {
        return BusinessGuard::IsFirstBusinessBought(m_BusinessManager.get());
    }
    return false;
}

}  // namespace GameCore
