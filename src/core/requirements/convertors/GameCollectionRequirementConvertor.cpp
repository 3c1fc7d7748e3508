/*
 * Builds car requirements from entries that count cars from 1, while the collection counts from 0.
 */
#include "core/requirements/convertors/GameCollectionRequirementConvertor.h"

#include <memory>
#include <utility>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/ICarsCollection.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/kinds/GameCollectionRequirement.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

GameCollectionRequirementConvertor::GameCollectionRequirementConvertor(
    std::shared_ptr<const GameCollection::ICarsCollection> collection)
    : m_Collection(std::move(collection)) {}

RequirementPtr GameCollectionRequirementConvertor::Convert(
    const GameItemsSettings::Requirement& entry) const {
    // Must come before the subtraction, since 0 - 1 would wrap to the largest unsigned index.
    if (entry.Value == 0) {
        return nullptr;
    }
    const unsigned index = entry.Value - 1;
    if (m_Collection != nullptr) {
        // Value 3 gives index 2, so the collection needs at least three cars. Without a collection
        // there is no range to check.
        Assert::IsTrue(index < m_Collection->TotalItemsCount());
    }
    return std::make_shared<GameCollectionRequirement>(m_Collection, index);
}

}  // namespace ItemsRequirements
