/*
 * Tells the resolver that an upgraded car is built once it has been collected, recognising such
 * cars by names gathered at construction.
 */
#include "collections/cars/upgrade/CarUpgradeHandler.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

CarUpgradeHandler::CarUpgradeHandler(std::shared_ptr<const CarsCollection> collection,
                                     std::shared_ptr<CarsUpgradeResolver> resolver)
    : m_Resolver(std::move(resolver)) {
    DebugUtils::Assert::IsNotNull(collection);
    DebugUtils::Assert::IsNotNull(m_Resolver);
    if (collection) {
        for (const ItemPtr& item : collection->Get3DCollection()) {
            m_UpgradedCars.insert(item->Name());
        }
    }
}

void CarUpgradeHandler::OnCollected(const ItemPtr& item, Source) {
    // A base car such as CarsCollection3 is not in the set and changes nothing; a null item is
    // ignored too.
    if (item != nullptr && m_UpgradedCars.contains(item->Name())) {
        m_Resolver->Upgrade(item.get());
    }
}

}  // namespace GameCollection
