/*
 * Declares the convertor for entries that name a category; its requirements all look at the one
 * inventory given here.
 */
#pragma once

#include <memory>

#include "core/catalogue/settings/Requirement.h"
#include "core/items/Inventory.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/convertors/IRequirementConvertor.h"

namespace ItemsRequirements {

// The entry's dependency is the category, its value the level.
class InventoryRequirementConvertor final : public IRequirementConvertor {
public:
    explicit InventoryRequirementConvertor(std::shared_ptr<const GameCore::Inventory> inventory);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    // Held as const: converting an entry never changes what is owned.
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

}  // namespace ItemsRequirements
