/*
 * Answers whether a car can be, is being or has been upgraded, from a fixed chain, the list of
 * built names and one running name.
 */
#include "collections/cars/model/CarsUpgradeResolver.h"

#include <algorithm>
#include <utility>

namespace GameCollection {

CarsUpgradeResolver::CarsUpgradeResolver(Dependency carsUpgradeDependency)
    : m_Dependency(std::move(carsUpgradeDependency)) {}

const std::string& CarsUpgradeResolver::KeyOf(const Item& item) {
    return item.UpgradedItemName() ? *item.UpgradedItemName() : item.Name();
}

bool CarsUpgradeResolver::Contains(std::string_view name) const {
    return std::find(m_UpgradedCars.begin(), m_UpgradedCars.end(), name) != m_UpgradedCars.end();
}

bool CarsUpgradeResolver::CanBeUpgraded(const Item* item) const {
    if (item == nullptr) {
        return false;
    }
    const auto it = m_Dependency.find(KeyOf(*item));
    if (it == m_Dependency.end()) {
        return false;
    }
    // An empty value means nothing has to be built first. The car's own state is not asked, so a
    // car already built still gives true.
    return it->second.empty() || Contains(it->second);
}

bool CarsUpgradeResolver::IsUpgraded(const Item* item) const {
    return item != nullptr && Contains(KeyOf(*item));
}

bool CarsUpgradeResolver::IsUpgrading(const Item* item) const {
    return item != nullptr && !m_CurrentUpgradingCarName.empty() && m_CurrentUpgradingCarName == item->Name();
}

void CarsUpgradeResolver::Upgrade(const Item* item) {
    if (item == nullptr) {
        return;
    }
    // Stores the item's own name, so the upgraded car has to be passed; IsUpgraded would not find
    // a base car's name.
    if (!Contains(item->Name())) {
        m_UpgradedCars.push_back(item->Name());
    }
    m_CurrentUpgradingCarName.clear();
}

void CarsUpgradeResolver::Reset(const std::vector<std::string>& upgradedCars,
                                std::string currentlyUpgradingCarName) {
    m_CurrentUpgradingCarName = std::move(currentlyUpgradingCarName);
    m_UpgradedCars.clear();
    for (const std::string& name : upgradedCars) {
        // A repeated name is kept once, at its first place.
        if (!Contains(name)) {
            m_UpgradedCars.push_back(name);
        }
    }
}

}  // namespace GameCollection
