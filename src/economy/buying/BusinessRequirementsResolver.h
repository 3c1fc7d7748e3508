#pragma once

#include <memory>
#include <optional>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/buying/IUpgradedCarsCollection.h"
#include "economy/model/BusinessRequirements.h"

namespace BusinessSystem {

// Whether the car a purchase needs is upgraded. Without the cars collection no requirement holds.
class BusinessRequirementsResolver {
public:
    using Inject = di::Deps<di::Optional<IUpgradedCarsCollection>>;
    explicit BusinessRequirementsResolver(di::Optional<IUpgradedCarsCollection> cars)
        : m_Cars(std::move(cars)) {}

    bool IsFullFilled(const BusinessRequirements& requirements) const {
        return requirements.IsEmpty() || IsUpgradedCarRequirementFullFilled(requirements);
    }
    bool IsUpgradedCarRequirementFullFilled(const BusinessRequirements& requirements) const;
    // The 0-based place of the required car, none when there is none in the collection.
    std::optional<unsigned> GetRequiredCarToUpgrade(const BusinessRequirements& requirements) const;
    // Leads the player to the car still to upgrade.
    void TryToResolve(const BusinessRequirements& requirements) const;

private:
    di::Optional<IUpgradedCarsCollection> m_Cars;
};

}  // namespace BusinessSystem
