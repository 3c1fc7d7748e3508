/*
 * Opens a tag while the inventory has a level above zero in a chosen category, with a second way
 * in for the job tag.
 */
#include "core/guards/InventoryGuard.h"

#include <memory>
#include <string>

#include "core/best/BestJobInfo.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsCategory.h"
#include "values/Assert.h"

namespace GameCore {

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
    // The job tag opens by a job in the current game level even when the section is empty; other
    // tags go straight to the inventory.
    if (m_Tag == ItemsDefinition::ItemsCategory::Job && m_JobInfo->GetBestJobInCurrentGameLevel() > 0) {
        return true;
    }
    return m_Inventory->GetLevelInCategory(m_Section) > 0;
}

}  // namespace GameCore
