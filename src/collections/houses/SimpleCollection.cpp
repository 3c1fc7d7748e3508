/*
 * Holds the yacht and the houses in one list and answers questions about them by walking it in
 * order. The items are shared pointers, so a state changed through GetItem or GetHouses is seen by
 * every later query.
 */
#include "collections/houses/SimpleCollection.h"

#include <utility>

namespace GameCollection {

SimpleCollection::SimpleCollection(std::vector<SimpleItemPtr> items) : m_Items(std::move(items)) {
    // Items passed in with a state lose it here; saved states have to be loaded afterwards.
    Reset();
}

void SimpleCollection::Reset() {
    for (const SimpleItemPtr& item : m_Items) {
        item->Reset();
    }
}

SimpleItemPtr SimpleCollection::GetItem(std::string_view name) const {
    for (const SimpleItemPtr& item : m_Items) {
        if (item->Name() == name) {
            return item;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<HouseSimpleItemDecorator>> SimpleCollection::GetHouses() const {
    std::vector<std::shared_ptr<HouseSimpleItemDecorator>> houses;
    for (const SimpleItemPtr& item : m_Items) {
        // Chosen by type, not by Category, and the cast gives null for the yacht, which is
        // skipped.
        if (auto house = std::dynamic_pointer_cast<HouseSimpleItemDecorator>(item)) {
            houses.push_back(std::move(house));
        }
    }
    return houses;
}

bool SimpleCollection::IsCollected(std::string_view name) const {
    const SimpleItemPtr item = GetItem(name);
    // An unknown name counts as not collected.
    return item != nullptr && item->IsCollected();
}

bool SimpleCollection::IsAnyCollected(SimpleItemCategory category) const {
    for (const SimpleItemPtr& item : m_Items) {
        if (item->Category() == category && item->IsCollected()) {
            return true;
        }
    }
    return false;
}

std::vector<PaymentsSystem::HouseCollectionItem> SimpleCollection::GetHouseCollection() const {
    std::vector<PaymentsSystem::HouseCollectionItem> result;
    for (const SimpleItemPtr& item : m_Items) {
        if (item->Category() != SimpleItemCategory::House) {
            continue;
        }
        // The cost stays empty for an item of the House category that isn't a
        // HouseSimpleItemDecorator.
        PaymentsSystem::HouseCollectionItem entry{item->Name(), item->State(), std::nullopt};
        if (const auto* house = dynamic_cast<const HouseSimpleItemDecorator*>(item.get())) {
            entry.Cost = house->Cost();
        }
        result.push_back(std::move(entry));
    }
    return result;
}

}  // namespace GameCollection
