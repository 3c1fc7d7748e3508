#pragma once

#include <memory>

#include "core/catalogue/settings/Requirement.h"
#include "core/items/IExperience.h"
#include "core/items/Inventory.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/convertors/IRequirementConvertor.h"

namespace ItemsRequirements {

// An item name: months in it when the value is not 0, else holding it.
class ItemRequirementConvertor final : public IRequirementConvertor {
public:
    ItemRequirementConvertor(std::shared_ptr<const GameCore::Inventory> inventory,
                             std::shared_ptr<const GameCore::IExperience> experience);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<const GameCore::IExperience> m_Experience;
};

}  // namespace ItemsRequirements
