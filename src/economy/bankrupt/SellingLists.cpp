/*
 * Builds the lists of things to sell, transport from the core and cars from the collection, both
 * sorted by rising price.
 */
#include "economy/bankrupt/SellingLists.h"

#include <algorithm>

#include "core/items/IMonthlyPaidItem.h"

namespace BankruptSystem {

namespace {

// Stable, so equal prices keep their source order: 300, 100a, 100b becomes 100a, 100b, 300.
void SortByPrice(std::vector<SellingItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const SellingItem& a, const SellingItem& b) { return a.SellCost < b.SellCost; });
}

}  // namespace

std::vector<SellingItem> SellingTransportList::GetItems() const {
    std::vector<SellingItem> items;
    for (const auto& item : m_Resolver->GetItemsForSelling(Category)) {
        SellingItem entry{item->Name(), item->Category(), m_Processor->GetSellCost(item->Name()), {}};
        // The cast gives null for an item with no monthly payment, whose entry keeps the default
        // amount.
        if (const auto* monthly = dynamic_cast<const GameCore::IMonthlyPaidItem*>(item.get())) {
            entry.MonthlyPayment = monthly->PaymentPerMonth();
        }
        items.push_back(std::move(entry));
    }
    SortByPrice(items);
    return items;
}

std::vector<SellingItem> SellingCollectionList::GetItems() const {
    std::vector<SellingItem> items = m_Cars ? m_Cars->GetSellableCars() : std::vector<SellingItem>{};
    SortByPrice(items);
    return items;
}

}  // namespace BankruptSystem
