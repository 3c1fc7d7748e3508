/*
 * Asks a shared inventory by name whether an item is held; nothing is cached, so the next call
 * sees a change.
 */
#include "core/requirements/kinds/ItemRequirement.h"

#include <memory>
#include <string>
#include <utility>

#include "core/items/Inventory.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

ItemRequirement::ItemRequirement(std::shared_ptr<const GameCore::Inventory> inventory, std::string item)
    : m_Inventory(std::move(inventory)), m_Item(std::move(item)) {
    Assert::IsNotNull(m_Inventory);
    // The parameter has been moved from, so the member is checked.
    Assert::IsNotEmpty(m_Item);
}

bool ItemRequirement::IsFullFilled() const {
    return m_Inventory != nullptr && m_Inventory->HasItem(m_Item);
}

}  // namespace ItemsRequirements
