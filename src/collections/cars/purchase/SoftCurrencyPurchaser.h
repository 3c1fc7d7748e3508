#pragma once

#include <memory>

#include "collections/cars/catalogue/Item.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "core/money/Balance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "di/Deps.h"

namespace GameCollection {

// Pays for a base car in coins or tickets and collects it, and pays a sold car back in coins.
// A purchase checks the balance itself: a spend that cannot be paid must never hand out the car.
class SoftCurrencyPurchaser {
public:
    using Inject = di::Deps<CarsCollectionActivator, Tickets::TicketsBalance, GameCore::Balance>;
    SoftCurrencyPurchaser(std::shared_ptr<CarsCollectionActivator> activator,
                          std::shared_ptr<Tickets::TicketsBalance> ticketsBalance,
                          std::shared_ptr<GameCore::Balance> coinsBalance);

    bool HasEnoughCoins(const Item& item) const;
    bool HasEnoughTickets(const Item& item) const;
    // False, with nothing spent and nothing collected, for a car already collected or too dear.
    bool PurchaseForCoins(const ItemPtr& item);
    bool PurchaseForTickets(const ItemPtr& item);
    // Only a collected car.
    bool Sell(const ItemPtr& item);

private:
    std::shared_ptr<CarsCollectionActivator> m_Activator;
    std::shared_ptr<Tickets::TicketsBalance> m_TicketsBalance;
    std::shared_ptr<GameCore::Balance> m_CoinsBalance;
};

}  // namespace GameCollection
