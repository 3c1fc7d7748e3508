#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "platform/payments/IStore.h"
#include "store/catalogue/BundleItem.h"
#include "store/catalogue/Library.h"
#include "store/prices/Discount.h"
#include "store/prices/IPriceFormatter.h"

namespace StoreItemsIntegration {

// A paid bundle against the sum of its members' prices, in percent rounded to a multiple of 5
// (halves to the even one).
class DiscountCounter {
public:
    using Inject = di::Deps<StoreItems::Library, IStore, IPriceFormatter>;

    DiscountCounter(std::shared_ptr<StoreItems::Library> library, std::shared_ptr<IStore> store,
                    std::shared_ptr<IPriceFormatter> priceFormatter)
        : m_Library(std::move(library)),
          m_Store(std::move(store)),
          m_PriceFormatter(std::move(priceFormatter)) {}

    Discount EvaluateDiscount(std::string_view itemName);
    Discount EvaluateDiscount(const StoreItems::BundleItem& bundle);
    static std::uint32_t Percents(const ProjectUtils::Decimal& full, const ProjectUtils::Decimal& discounted);

private:
    std::shared_ptr<StoreItems::Library> m_Library;
    std::shared_ptr<IStore> m_Store;
    std::shared_ptr<IPriceFormatter> m_PriceFormatter;
};

}  // namespace StoreItemsIntegration
