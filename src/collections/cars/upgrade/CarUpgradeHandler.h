/*
 * Connects collection events to the upgrade resolver, so that built upgrades are recorded however
 * the car was obtained.
 */
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/model/ICollectionHandler.h"
#include "di/Deps.h"

namespace GameCollection {

// An upgraded car collected by any means counts as built.
class CarUpgradeHandler final : public ICollectionHandler {
public:
    using Inject = di::Deps<CarsCollection, CarsUpgradeResolver>;
    CarUpgradeHandler(std::shared_ptr<const CarsCollection> collection,
                      std::shared_ptr<CarsUpgradeResolver> resolver);

    void OnCollected(const ItemPtr& item, Source source) override;
    // A sale leaves the list of built upgrades as it is.
    void OnSold(const ItemPtr&) override {}

private:
    // Names copied from Get3DCollection in the constructor; the collection itself is not kept.
    std::set<std::string, std::less<>> m_UpgradedCars;
    std::shared_ptr<CarsUpgradeResolver> m_Resolver;
};

}  // namespace GameCollection
