#include "core/guards/Guard.h"

#include <algorithm>

#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace GameCore {

void Guard::Set(std::shared_ptr<const IGuard> guard) {
    DebugUtils::Assert::IsNotNull(guard);
    if (!guard) {
        return;
    }
    m_Guards.insert_or_assign(guard->Tag(), std::move(guard));
}

bool Guard::IsAvailable(std::string_view tag) const {
    const auto it = m_Guards.find(tag);
    return it != m_Guards.end() && it->second->IsAvailable();
}

InventoryGuard::InventoryGuard(std::string tag, std::shared_ptr<const BestJobInfo> jobInfo,
                               std::shared_ptr<const Inventory> inventory, std::string section)
    : m_Tag(std::move(tag)),
      m_JobInfo(std::move(jobInfo)),
      m_Inventory(std::move(inventory)),
      m_Section(std::move(section)) {
    DebugUtils::Assert::IsNotNull(m_JobInfo);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

bool InventoryGuard::IsAvailable() const {
    if (m_Tag == ItemsDefinition::ItemsCategory::Job && m_JobInfo->GetBestJobInCurrentGameLevel() > 0) {
        return true;
    }
    return m_Inventory->GetLevelInCategory(m_Section) > 0;
}

BusinessGuard::BusinessGuard(std::string tag,
                             std::shared_ptr<const PaymentsSystem::IBusinessManager> businessManager)
    : m_Tag(std::move(tag)), m_BusinessManager(std::move(businessManager)) {}

bool BusinessGuard::IsAvailable() const {
    return IsFirstBusinessBought(m_BusinessManager.get());
}

bool BusinessGuard::IsFirstBusinessBought(const PaymentsSystem::IBusinessManager* businessManager) {
    return businessManager != nullptr && businessManager->GetBusinessesCount() > 0 &&
           businessManager->IsCompleted(0);
}

JobGuardInfo::JobGuardInfo(std::string tag, const CoreItems::JobLibrary& library, std::string jobName)
    : Tag(std::move(tag)),
      JobName(std::move(jobName)),
      JobOrder(static_cast<std::uint32_t>(library.GetOrder(JobName))) {}

JobGuard::JobGuard(JobGuardInfo guardInfo, std::shared_ptr<const BestJobInfo> jobInfo,
                   std::shared_ptr<const Inventory> inventory,
                   std::shared_ptr<const PaymentsSystem::IBusinessManager> businessManager)
    : m_GuardInfo(std::move(guardInfo)),
      m_JobInfo(std::move(jobInfo)),
      m_Inventory(std::move(inventory)),
      m_BusinessManager(std::move(businessManager)) {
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
    if (std::find(categories.begin(), categories.end(), m_GuardInfo.Tag) != categories.end()) {
        return m_Inventory->HasCategory(m_GuardInfo.Tag);
    }
    if (m_GuardInfo.Tag == ItemsDefinition::ItemsCategory::Business) {
        return BusinessGuard::IsFirstBusinessBought(m_BusinessManager.get());
    }
    return false;
}

}  // namespace GameCore
