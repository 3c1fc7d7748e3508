/*
 * Turns the 1-based car requirement of a business into a 0-based place in the cars collection. The
 * check and the jump to the car share this lookup, so both mean the same car.
 */
#include "economy/buying/BusinessRequirementsResolver.h"

namespace BusinessSystem {

std::optional<unsigned> BusinessRequirementsResolver::GetRequiredCarToUpgrade(
    const BusinessRequirements& requirements) const {
    if (requirements.IsEmpty() || !m_Cars) {
        return std::nullopt;
    }
    // Requirement 3 becomes place 2. Were a 0 to get here, the value would wrap to a huge index
    // and the range check below would refuse it.
    const unsigned index = requirements.UpgradedCarRequirement - 1;
    if (index >= m_Cars->TotalItemsCount()) {
        return std::nullopt;
    }
    return index;
}

bool BusinessRequirementsResolver::IsUpgradedCarRequirementFullFilled(
    const BusinessRequirements& requirements) const {
    if (requirements.IsEmpty()) {
        return true;
    }
    // A car beyond the collection can never be upgraded: the purchase stays closed.
    const std::optional<unsigned> car = GetRequiredCarToUpgrade(requirements);
    if (!car) {
        return false;
    }
    // An empty name means the car has no upgraded version, so the requirement cannot be met.
    const std::string upgraded = m_Cars->GetUpgradedItemName(*car);
    return !upgraded.empty() && m_Cars->IsCollected(upgraded);
}

void BusinessRequirementsResolver::TryToResolve(const BusinessRequirements& requirements) const {
    if (IsFullFilled(requirements)) {
        return;
    }
    if (const std::optional<unsigned> car = GetRequiredCarToUpgrade(requirements)) {
        m_Cars->OpenCar(*car);
    }
}

}  // namespace BusinessSystem
