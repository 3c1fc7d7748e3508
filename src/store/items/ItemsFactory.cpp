/*
 * Makes the screen-side object for a catalogue item, choosing between a coins purchase and a paid
 * one. Both kinds get their main reward from MainRewardBuilder; they differ in the services they
 * carry. The factory keeps no record of what it made, so each call returns a new object.
 */
#include "store/items/ItemsFactory.h"

#include "store/items/ISoftCurrencyPriceFormatter.h"
#include "store/items/MainRewardBuilder.h"

namespace StoreItemsIntegration {

ItemsFactory::ItemsFactory(std::shared_ptr<StoreItems::Library> library,
                           std::shared_ptr<ISoftCurrencyPurchaseProcessor> softCurrencyProcessor,
                           std::shared_ptr<ISoftCurrencyPriceFormatter> softCurrencyPriceFormatter,
                           std::shared_ptr<IStore> store, std::shared_ptr<IPurchaseProcessor> processor,
                           std::shared_ptr<StoreItemsActivation::StoreItemsManager> manager,
                           std::shared_ptr<DiscountCounter> discounts,
                           std::shared_ptr<OldRewardCounter> oldRewards,
                           std::shared_ptr<IPriceFormatter> priceFormatter)
    : m_Library(std::move(library)),
      m_SoftCurrencyProcessor(std::move(softCurrencyProcessor)),
      m_SoftCurrencyPriceFormatter(std::move(softCurrencyPriceFormatter)),
      m_Paid{std::move(store),     std::move(processor),  std::move(manager),
             std::move(discounts), std::move(oldRewards), std::move(priceFormatter)} {}

// An unknown name gives null, so callers have to check the result.
std::shared_ptr<IStoreItem> ItemsFactory::CreateItem(std::string_view name) const {
    const StoreItems::ItemPtr item = m_Library->GetItem(name);
    return item ? CreateItem(*item) : nullptr;
}

std::shared_ptr<IStoreItem> ItemsFactory::CreateItem(const StoreItems::Item& item) const {
    // A row priced 0 without a store id is not a coins item, so it takes the paid path below.
    if (item.IsSoftCurrency()) {
        // The lambda captures this local copy and not the factory, so the item can still print its
        // price after the factory is gone.
        auto formatter = m_SoftCurrencyPriceFormatter;
        return std::make_shared<SoftCurrencyStoreItem>(
            item.Name(), item.SoftCurrencyPrice(), MainRewardBuilder::GetMainReward(item),
            m_SoftCurrencyProcessor, [formatter](ProjectUtils::BigNumber price) {
                // Without a formatter the price text is empty; the item itself is still created.
                return formatter ? formatter->Print(price) : std::string();
            });
    }
    // Paid items share the one bundle of services put together in the constructor.
    return std::make_shared<StoreItem>(item.Name(), MainRewardBuilder::GetMainReward(item), m_Paid);
}

}  // namespace StoreItemsIntegration
