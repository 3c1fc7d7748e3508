/*
 * Builds two maps in the constructor, from an upgrade's name to the car that names it and from
 * that car's name to the upgrade's item, and answers each query with one lookup.
 */
#include "collections/cars/model/CarsUpgradeInfo.h"

#include "values/Assert.h"

namespace GameCollection {

namespace {

ItemPtr Find(const std::map<std::string, ItemPtr, std::less<>>& map, std::string_view name) {
    const auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

// Passes a failed lookup on as an empty optional, so the name getters need no null check.
std::optional<std::string> NameOf(const ItemPtr& item) {
    return item ? std::optional<std::string>(item->Name()) : std::nullopt;
}

}  // namespace

CarsUpgradeInfo::CarsUpgradeInfo(std::shared_ptr<const CarsCollection> collection) {
    DebugUtils::Assert::IsNotNull(collection);
    if (!collection) {
        return;
    }
    // A later row naming the same upgrade wins.
    for (const ItemPtr& item : collection->GetAllItems()) {
        if (item->UpgradedItemName()) {
            m_UpgradeToBase.insert_or_assign(*item->UpgradedItemName(), item);
        }
    }
    // Needs the first map complete, since an upgrade's row may stand before its base car's. An
    // upgrade name without a row gets no entry here, though IsUpgrade is true for it.
    for (const ItemPtr& item : collection->GetAllItems()) {
        if (const ItemPtr base = Find(m_UpgradeToBase, item->Name())) {
            m_BaseToUpgrade.insert_or_assign(base->Name(), item);
        }
    }
}

bool CarsUpgradeInfo::IsUpgrade(std::string_view name) const {
    return m_UpgradeToBase.contains(name);
}

bool CarsUpgradeInfo::IsUpgradable(std::string_view name) const {
    return m_BaseToUpgrade.contains(name);
}

ItemPtr CarsUpgradeInfo::GetUpgrade(std::string_view name) const {
    return Find(m_BaseToUpgrade, name);
}

std::optional<std::string> CarsUpgradeInfo::GetUpgradeName(std::string_view name) const {
    return NameOf(GetUpgrade(name));
}

ItemPtr CarsUpgradeInfo::GetBaseItem(std::string_view name) const {
    return Find(m_UpgradeToBase, name);
}

std::optional<std::string> CarsUpgradeInfo::GetBaseName(std::string_view name) const {
    return NameOf(GetBaseItem(name));
}

}  // namespace GameCollection
