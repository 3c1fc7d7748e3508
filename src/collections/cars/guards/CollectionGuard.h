/*
 * Declares the guard that the tag adapters query and that the houses' unlocker and restarter
 * change. Its only state of its own is the houses' flag: UnlockHouseCollection raises it, and
 * Reset sets it either way.
 */
#pragma once

#include <memory>
#include <vector>

#include "collections/cars/guards/ISimpleCollection.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/status/BuyStatusManager.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace GameCollection {

// Whether the collection screens are open: the cars, the houses, the yacht.
class CollectionGuard {
public:
    using Inject = di::Deps<CarsCollection, BuyStatusManager, di::Optional<ISimpleCollection>,
                            std::vector<std::shared_ptr<IShowGuard>>>;

    // The parameters follow the order of the Inject list. The first two must not be null.
    CollectionGuard(std::shared_ptr<const CarsCollection> collection,
                    std::shared_ptr<const BuyStatusManager> buyStatus,
                    di::Optional<ISimpleCollection> simpleCollection,
                    std::vector<std::shared_ptr<IShowGuard>> showGuards);

    // The first car can be had now, or some car was collected or sold.
    bool IsCarsCollectionUnlocked() const;
    // For houses, the flag or a collected house; for the yacht, a collected yacht.
    bool IsSimpleCollectionUnlocked(SimpleItemCategory category) const;
    bool IsAnyCollectionUnlocked() const;
    // A separate question from being unlocked: a collection can be shown while still closed.
    bool IsSimpleCollectionShouldBeShown(SimpleItemCategory category) const;
    void SetShowPossibility(SimpleItemCategory category, bool canBeShown);

    bool IsHousesCollectionUnlocked() const { return m_HousesCollectionUnlocked; }
    // Repeated calls change nothing.
    void UnlockHouseCollection() { m_HousesCollectionUnlocked = true; }
    void Reset(bool housesCollectionUnlocked) { m_HousesCollectionUnlocked = housesCollectionUnlocked; }

private:
    bool IsAnyCollected(SimpleItemCategory category) const;

    std::shared_ptr<const CarsCollection> m_Collection;
    std::shared_ptr<const BuyStatusManager> m_BuyStatus;
    di::Optional<ISimpleCollection> m_SimpleCollection;
    std::vector<std::shared_ptr<IShowGuard>> m_ShowGuards;
    // Closed until the unlocker finds the upgraded cars collected.
    bool m_HousesCollectionUnlocked = false;
};

}  // namespace GameCollection
