/*
 * Holds the cars in table order and answers lookups by name or index over that one list. The base
 * and upgraded lists are filtered from it on each call, and their items are shared, so a status
 * set through one is seen through all.
 */
#include "collections/cars/model/CarsCollection.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace GameCollection {

CarsCollection::CarsCollection(std::vector<ItemPtr> items) : m_Items(std::move(items)) {
    // Nulls go before Reset, because it and the searches dereference every item. Later cars move
    // up, so indexes count the remaining items.
    std::erase(m_Items, nullptr);
    Reset();
}

bool CarsCollection::IsCollected(unsigned index) const {
    // The size_t picks the lookup by index, which returns null past the end.
    const ItemPtr item = GetItem(std::size_t{index});
    return item != nullptr && item->IsCollected();
}

bool CarsCollection::IsCollected(std::string_view name) const {
    const ItemPtr item = GetItem(name);
    return item != nullptr && item->IsCollected();
}

std::optional<ProjectUtils::BigNumber> CarsCollection::GetCarBuyCost(std::string_view name) const {
    const ItemPtr item = GetItem(name);
    if (item == nullptr) {
        // Tells an unknown car apart from one that costs nothing.
        return std::nullopt;
    }
    return item->GetBuyCost();
}

ItemPtr CarsCollection::GetItem(std::string_view name) const {
    // A linear search for the exact name; with duplicates the first row wins.
    const auto it = std::find_if(m_Items.begin(), m_Items.end(),
                                 [name](const ItemPtr& item) { return item->Name() == name; });
    return it == m_Items.end() ? nullptr : *it;
}

ItemPtr CarsCollection::GetItem(std::size_t index) const {
    return index < m_Items.size() ? m_Items[index] : nullptr;
}

// The index counts all rows: after two base cars the first upgraded car has index 2 here but 0 in
// Get3DCollection.
int CarsCollection::GetItemIndex(std::string_view name) const {
    const auto it = std::find_if(m_Items.begin(), m_Items.end(),
                                 [name](const ItemPtr& item) { return item->Name() == name; });
    return it == m_Items.end() ? NotFound : static_cast<int>(it - m_Items.begin());
}

std::vector<ItemPtr> CarsCollection::Get2DCollection() const {
    std::vector<ItemPtr> result;
    std::copy_if(m_Items.begin(), m_Items.end(), std::back_inserter(result),
                 [](const ItemPtr& item) { return IsUpgradable(*item); });
    return result;
}

std::vector<ItemPtr> CarsCollection::Get3DCollection() const {
    std::vector<ItemPtr> result;
    std::copy_if(m_Items.begin(), m_Items.end(), std::back_inserter(result),
                 [](const ItemPtr& item) { return IsUpgrade(*item); });
    return result;
}

bool CarsCollection::HasCollectedOrSoldItems() const {
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [](const ItemPtr& item) { return item->GetStatus() != Status::Idle; });
}

void CarsCollection::Reset() {
    for (const ItemPtr& item : m_Items) {
        item->Reset();
    }
}

}  // namespace GameCollection
