#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/cars/catalogue/Item.h"

namespace GameCollection {

// The upgrade chain (an upgraded car and the upgraded car built before it, empty for none), the
// upgraded cars already built and the one whose upgrade runs. A car is looked up by its upgraded
// car's name, an upgraded car by its own.
class CarsUpgradeResolver {
public:
    using Dependency = std::map<std::string, std::string, std::less<>>;

    explicit CarsUpgradeResolver(Dependency carsUpgradeDependency);

    // False for a car outside the chain.
    bool CanBeUpgraded(const Item* item) const;
    bool IsUpgraded(const Item* item) const;
    bool IsUpgrading(const Item* item) const;

    void SetUpgradingItem(const Item& item) { m_CurrentUpgradingCarName = item.Name(); }
    // Empty while no upgrade runs.
    const std::string& GetUpgradingItemName() const { return m_CurrentUpgradingCarName; }
    void ClearUpgradingItem() { m_CurrentUpgradingCarName.clear(); }

    // Records the car as built; no upgrade runs any more.
    void Upgrade(const Item* item);
    void Reset(const std::vector<std::string>& upgradedCars, std::string currentlyUpgradingCarName);

    // In the order they were built.
    const std::vector<std::string>& UpgradedCars() const { return m_UpgradedCars; }

private:
    static const std::string& KeyOf(const Item& item);
    bool Contains(std::string_view name) const;

    Dependency m_Dependency;
    std::vector<std::string> m_UpgradedCars;
    std::string m_CurrentUpgradingCarName;
};

}  // namespace GameCollection
