/*
 * Builds one of two requirements for an entry that names an item, and the value alone decides
 * which. Both sources are needed from the start, because either kind may be asked for.
 */
#include "core/requirements/convertors/ItemRequirementConvertor.h"

#include <memory>
#include <utility>

#include "core/catalogue/settings/Requirement.h"
#include "core/items/IExperience.h"
#include "core/items/Inventory.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/kinds/ExperienceRequirement.h"
#include "core/requirements/kinds/ItemRequirement.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

ItemRequirementConvertor::ItemRequirementConvertor(std::shared_ptr<const GameCore::Inventory> inventory,
                                                   std::shared_ptr<const GameCore::IExperience> experience)
    : m_Inventory(std::move(inventory)), m_Experience(std::move(experience)) {
    Assert::IsNotNull(m_Inventory);
    Assert::IsNotNull(m_Experience);
}

RequirementPtr ItemRequirementConvertor::Convert(const GameItemsSettings::Requirement& entry) const {
    // For AdditionalJob1.1 a value of 3 asks for three months in it, while 0 asks that the item is
    // held. Here 0 does not mean that nothing is asked.
    if (entry.Value != 0) {
        return std::make_shared<ExperienceRequirement>(m_Experience, entry.Dependency, entry.Value);
    }
    return std::make_shared<ItemRequirement>(m_Inventory, entry.Dependency);
}

}  // namespace ItemsRequirements
