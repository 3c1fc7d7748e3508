#pragma once

#include <memory>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/ICarsCollection.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/convertors/IRequirementConvertor.h"

namespace ItemsRequirements {

// Value n above 0 asks for the car of index n - 1; 0 asks nothing. Without a collection the
// requirement is never met.
class GameCollectionRequirementConvertor final : public IRequirementConvertor {
public:
    explicit GameCollectionRequirementConvertor(
        std::shared_ptr<const GameCollection::ICarsCollection> collection);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const GameCollection::ICarsCollection> m_Collection;
};

}  // namespace ItemsRequirements
