/*
 * Keeps the services that both kinds of store item need, so that a caller can get an IStoreItem
 * from a catalogue name or from an entry it already holds. The coins side needs a purchase
 * processor and a price formatter; the paid side needs one set of store services. All of them are
 * held by shared_ptr, so they live at least as long as the factory.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "store/catalogue/Library.h"
#include "store/items/IStoreItem.h"
#include "store/items/SoftCurrencyStoreItem.h"
#include "store/items/StoreItem.h"
#include "store/purchases/ISoftCurrencyPurchaseProcessor.h"

namespace StoreItemsIntegration {

// A forward declaration is enough here, because the header only holds the formatter by shared_ptr
// and never calls it.
class ISoftCurrencyPriceFormatter;

// A new store item per call: a coins item for a price in coins above zero, a paid one otherwise.
class ItemsFactory {
public:
    using Inject = di::Deps<StoreItems::Library, ISoftCurrencyPurchaseProcessor, ISoftCurrencyPriceFormatter,
                            IStore, IPurchaseProcessor, StoreItemsActivation::StoreItemsManager,
                            DiscountCounter, OldRewardCounter, IPriceFormatter>;

    // The parameters follow the order of the Inject list; a change to one needs the same change in
    // the other.
    ItemsFactory(std::shared_ptr<StoreItems::Library> library,
                 std::shared_ptr<ISoftCurrencyPurchaseProcessor> softCurrencyProcessor,
                 std::shared_ptr<ISoftCurrencyPriceFormatter> softCurrencyPriceFormatter,
                 std::shared_ptr<IStore> store, std::shared_ptr<IPurchaseProcessor> processor,
                 std::shared_ptr<StoreItemsActivation::StoreItemsManager> manager,
                 std::shared_ptr<DiscountCounter> discounts, std::shared_ptr<OldRewardCounter> oldRewards,
                 std::shared_ptr<IPriceFormatter> priceFormatter);

    // Null for a name the catalogue lacks.
    std::shared_ptr<IStoreItem> CreateItem(std::string_view name) const;
    std::shared_ptr<IStoreItem> CreateItem(const StoreItems::Item& item) const;

private:
    std::shared_ptr<StoreItems::Library> m_Library;
    std::shared_ptr<ISoftCurrencyPurchaseProcessor> m_SoftCurrencyProcessor;
    std::shared_ptr<ISoftCurrencyPriceFormatter> m_SoftCurrencyPriceFormatter;
    // The paid services in the very struct StoreItem's constructor takes.
    StoreItem::Services m_Paid;
};

}  // namespace StoreItemsIntegration
