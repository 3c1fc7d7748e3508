/*
 * Turns an entry into a requirement on the level held in an inventory category, read from the
 * shared inventory.
 */
#include "core/requirements/convertors/InventoryRequirementConvertor.h"

#include <memory>
#include <utility>

#include "core/catalogue/settings/Requirement.h"
#include "core/items/Inventory.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/kinds/InventoryRequirement.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

InventoryRequirementConvertor::InventoryRequirementConvertor(
    std::shared_ptr<const GameCore::Inventory> inventory)
    : m_Inventory(std::move(inventory)) {
    Assert::IsNotNull(m_Inventory);
}

// The value is passed on as it is, so an entry with level 0 still yields a requirement, not null.
RequirementPtr InventoryRequirementConvertor::Convert(const GameItemsSettings::Requirement& entry) const {
    return std::make_shared<InventoryRequirement>(m_Inventory, entry.Dependency, entry.Value);
}

}  // namespace ItemsRequirements
