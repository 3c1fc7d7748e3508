/*
 * Tests whether all upgraded cars are collected and, if so, raises the houses' flag on the shared
 * guard.
 */
#include "collections/cars/guards/HouseCollectionUnlocker.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace GameCollection {

HouseCollectionUnlocker::HouseCollectionUnlocker(std::shared_ptr<const CarsCollection> collection,
                                                 std::shared_ptr<CollectionGuard> guard)
    : m_Collection(std::move(collection)), m_Guard(std::move(guard)) {
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Guard);
}

void HouseCollectionUnlocker::Check() {
    const std::vector<ItemPtr> upgraded = m_Collection->Get3DCollection();
    // A failed test leaves the flag as it was. For an empty list all_of is true, so a table
    // without upgraded cars opens the houses.
    if (std::all_of(upgraded.begin(), upgraded.end(),
                    [](const ItemPtr& item) { return item->IsCollected(); })) {
        m_Guard->UnlockHouseCollection();
    }
}

}  // namespace GameCollection
