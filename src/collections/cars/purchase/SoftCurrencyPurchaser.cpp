/*
 * Trades base cars against the coin and ticket balances. Each purchase checks the car and the
 * balance, spends, and then lets the activator collect the car with the source that tells
 * listeners how it was paid. Selling runs the other way and pays in coins, however the car was
 * got.
 */
#include "collections/cars/purchase/SoftCurrencyPurchaser.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

SoftCurrencyPurchaser::SoftCurrencyPurchaser(std::shared_ptr<CarsCollectionActivator> activator,
                                             std::shared_ptr<Tickets::TicketsBalance> ticketsBalance,
                                             std::shared_ptr<GameCore::Balance> coinsBalance)
    : m_Activator(std::move(activator)),
      m_TicketsBalance(std::move(ticketsBalance)),
      m_CoinsBalance(std::move(coinsBalance)) {
    DebugUtils::Assert::IsNotNull(m_Activator);
    DebugUtils::Assert::IsNotNull(m_TicketsBalance);
    DebugUtils::Assert::IsNotNull(m_CoinsBalance);
}

bool SoftCurrencyPurchaser::HasEnoughCoins(const Item& item) const {
    return m_CoinsBalance->IsEnough(item.GetBuyCost());
}

bool SoftCurrencyPurchaser::HasEnoughTickets(const Item& item) const {
    return m_TicketsBalance->IsEnough(item.GetTicketsCost());
}

bool SoftCurrencyPurchaser::PurchaseForCoins(const ItemPtr& item) {
    // The null test has to stay first, since the later tests dereference the item.
    if (item == nullptr || item->IsCollected() || !HasEnoughCoins(*item)) {
        return false;
    }
    // The price is spent before the car is collected, so listeners told of the new car already
    // find the lowered balance.
    m_CoinsBalance->Spend(item->GetBuyCost());
    m_Activator->Collect(item, Source::Coins);
    return true;
}

bool SoftCurrencyPurchaser::PurchaseForTickets(const ItemPtr& item) {
    if (item == nullptr || item->IsCollected() || !HasEnoughTickets(*item)) {
        return false;
    }
    m_TicketsBalance->Spend(item->GetTicketsCost());
    m_Activator->Collect(item, Source::Tickets);
    return true;
}

bool SoftCurrencyPurchaser::Sell(const ItemPtr& item) {
    // A sold car no longer counts as collected, so a second sale of it pays nothing.
    if (item == nullptr || !item->IsCollected()) {
        return false;
    }
    // The coins are added before the activator reports the sale, so listeners find them in the
    // balance.
    m_CoinsBalance->Add(item->GetSellCost());
    m_Activator->Sell(item);
    return true;
}

}  // namespace GameCollection
