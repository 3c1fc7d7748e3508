#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "di/Deps.h"

namespace GameCollection {

// Which base car pairs with which upgraded car, fixed when the collection is read. Names the
// table lacks give none or false.
class CarsUpgradeInfo {
public:
    using Inject = di::Deps<CarsCollection>;
    explicit CarsUpgradeInfo(std::shared_ptr<const CarsCollection> collection);

    // Some car names it as its upgrade.
    bool IsUpgrade(std::string_view name) const;
    // A base car whose upgrade is a row of the table.
    bool IsUpgradable(std::string_view name) const;
    ItemPtr GetUpgrade(std::string_view name) const;
    std::optional<std::string> GetUpgradeName(std::string_view name) const;
    ItemPtr GetBaseItem(std::string_view name) const;
    std::optional<std::string> GetBaseName(std::string_view name) const;

private:
    std::map<std::string, ItemPtr, std::less<>> m_UpgradeToBase;
    std::map<std::string, ItemPtr, std::less<>> m_BaseToUpgrade;
};

}  // namespace GameCollection
