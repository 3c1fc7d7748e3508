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
    return m_Inventory != nullptr && m_Inventory->GetLevelInCategory(m_Category) >= m_Level;
}

}  // namespace ItemsRequirements
