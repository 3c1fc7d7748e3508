/*
 * Answers the scripts' questions about one item by joining its held or cooldown state with its
 * requirements. The two libraries may be absent, and each method that reads them handles that
 * itself.
 */
#include "tutorial/items/CoreItemsInfo.h"

#include <utility>

#include "core/requirements/kinds/ExperienceRequirement.h"
#include "values/Assert.h"

namespace Tutorial {

CoreItemsInfo::CoreItemsInfo(std::shared_ptr<const GameCore::ItemsStateResolver> items,
                             std::shared_ptr<const ItemsRequirements::Library> requirements,
                             std::shared_ptr<const ItemsRequirements::IItemsLibrary> catalogue)
    : m_Items(std::move(items)), m_Requirements(std::move(requirements)), m_Catalogue(std::move(catalogue)) {
    // Only the state resolver is demanded, since the other two are optional dependencies.
    DebugUtils::Assert::IsNotNull(m_Items);
}

bool CoreItemsInfo::CouldBeActivated(std::string_view itemName) const {
    // The requirements library answers "met" for a name it does not know.
    if (!m_Requirements || !m_Catalogue || !m_Catalogue->GetItem(itemName)) {
        return false;
    }
    const auto aggregate = m_Requirements->GetAggregateRequirement(itemName);
    return aggregate != nullptr && aggregate->IsFullFilled();
}

bool CoreItemsInfo::IsActiveOrInProgress(std::string_view itemName) const {
    return m_Items->IsActive(itemName) || m_Items->IsInProgress(itemName);
}

bool CoreItemsInfo::CouldBeActivatedAfterSpeedUp(std::string_view itemName) const {
    if (!m_Requirements) {
        return true;
    }
    for (const auto& requirement : m_Requirements->GetRequirements(itemName)) {
        const bool experience =
            dynamic_cast<const ItemsRequirements::ExperienceRequirement*>(requirement.get()) != nullptr;
        // The two flags must differ for each requirement. Experience unmet gives true and false,
        // and another kind met gives false and true, so both pass. Experience already met, or
        // another kind unmet, makes them equal and the answer is no.
        if (experience == requirement->IsFullFilled()) {
            return false;
        }
    }
    return true;
}

}  // namespace Tutorial
