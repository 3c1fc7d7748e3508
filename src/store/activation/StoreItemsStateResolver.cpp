#include "store/activation/StoreItemsStateResolver.h"

#include <algorithm>

#include "store/catalogue/BundleItem.h"

namespace StoreItemsActivation {

bool StoreItemsStateResolver::IsBought(const StoreItems::Item& item) const {
    const StoreItems::BundleItem* bundle = item.AsBundle();
    if (!bundle) {
        return IsSingleBought(item);
    }
    // A bundle's own empty reward is never useless: only its own grant or its members count.
    if (item.IsNonConsumable() && m_ActivatedItems->IsActivated(item.Name())) {
        return true;
    }
    return std::all_of(bundle->Items().begin(), bundle->Items().end(),
                       [this](const StoreItems::ItemPtr& member) { return IsBought(*member); });
}

bool StoreItemsStateResolver::IsSingleBought(const StoreItems::Item& item) const {
    return (item.IsNonConsumable() && m_ActivatedItems->IsActivated(item.Name())) ||
           m_RewardStateResolver->IsUseless(item.Reward());
}

}  // namespace StoreItemsActivation
