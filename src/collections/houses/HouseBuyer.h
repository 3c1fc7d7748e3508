#pragma once

#include <memory>

#include "collections/houses/HouseCooldown.h"
#include "collections/houses/SimpleCollection.h"
#include "collections/houses/SimpleCollectionActivator.h"
#include "core/money/Balance.h"
#include "di/Deps.h"

namespace GameCollection {

// Buys the house that is up for sale and readies the next one's wait.
class HouseBuyer {
public:
    using Inject = di::Deps<GameCore::Balance, SimpleCollection, HouseCollectionActivator, HouseCooldown>;
    HouseBuyer(std::shared_ptr<GameCore::Balance> balance, std::shared_ptr<const SimpleCollection> collection,
               std::shared_ptr<HouseCollectionActivator> activator, std::shared_ptr<HouseCooldown> cooldown);

    bool CanBuy(const HouseSimpleItemDecorator& item) const;
    // Only an Active house, and unless develop only with the coins for it, which are spent before
    // the house is handed over; false with nothing changed otherwise.
    bool Buy(const std::shared_ptr<HouseSimpleItemDecorator>& item, bool develop);

private:
    // The first waiting house starts cooling down with its own wait, unless the last was bought.
    void PrepareNext(const HouseSimpleItemDecorator& bought);

    std::shared_ptr<GameCore::Balance> m_Balance;
    std::shared_ptr<const SimpleCollection> m_Collection;
    std::shared_ptr<HouseCollectionActivator> m_Activator;
    std::shared_ptr<HouseCooldown> m_Cooldown;
};

}  // namespace GameCollection
