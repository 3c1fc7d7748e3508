/*
 * Reuses its last answer while the inventory revision stands still, so a level change must come
 * with a new revision to be noticed.
 */
#include "core/requirements/kinds/InventoryRequirement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/items/Inventory.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

InventoryRequirement::InventoryRequirement(std::shared_ptr<const GameCore::Inventory> inventory,
                                           std::string category, std::uint32_t level)
    : m_Inventory(std::move(inventory)), m_Category(std::move(category)), m_Level(level) {
    Assert::IsNotNull(m_Inventory);
    Assert::IsNotEmpty(m_Category);
}

bool InventoryRequirement::IsFullFilled() const {
    if (m_Inventory == nullptr) {
        return false;
    }
    const std::uint64_t revision = m_Inventory->GetRevision();
    // An optional with no value differs from any number, so the first call computes even at
    // revision 0.
    if (m_SeenRevision != revision) {
        m_Fulfilled = m_Inventory->GetLevelInCategory(m_Category) >= m_Level;
        // Set last, so a lookup that throws is tried again.
        m_SeenRevision = revision;
    }
    return m_Fulfilled;
}

}  // namespace ItemsRequirements
