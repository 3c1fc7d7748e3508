#pragma once

#include "analytics/routing/Product.h"
#include "platform/payments/IProduct.h"

namespace Statistics {

// A product of the payment layer as the analytics report it, prices kept exact to the millionth.
class ProductStatisticsConverter {
public:
    static Product Convert(const StoreItemsIntegration::IProduct& product) {
        return {product.Name(), product.StoreID(), Convert(product.Price()), Convert(product.PriceInUSD())};
    }
    static Price Convert(const StoreItemsIntegration::Price& price) {
        const ProjectUtils::Decimal units =
            (price.Value * ProjectUtils::Decimal(Decimal::UnitsPerOne)).Round(0);
        return {Decimal::FromUnits(static_cast<std::int64_t>(units.ToDouble())), price.Currency};
    }
};

}  // namespace Statistics
