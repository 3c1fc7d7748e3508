/*
 * Plain value holder behind the product interface: the constructor moves in two strings and two
 * prices, and the accessors only read them.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/payments/IProduct.h"

namespace StoreItemsIntegration {

class StandInProduct final : public IProduct {
public:
    StandInProduct(std::string name, std::string storeId, StoreItemsIntegration::Price price,
                   StoreItemsIntegration::Price priceInUsd)
        : m_Name(std::move(name)),
          m_StoreID(std::move(storeId)),
          m_Price(std::move(price)),
          m_PriceInUSD(std::move(priceInUsd)) {}

    // The accessors return references into this object, valid only while it lives; the store hands
    // products out as shared_ptr, so a holder can keep one alive.
    const std::string& Name() const override { return m_Name; }
    const std::string& StoreID() const override { return m_StoreID; }
    const StoreItemsIntegration::Price& Price() const override { return m_Price; }
    const StoreItemsIntegration::Price& PriceInUSD() const override { return m_PriceInUSD; }

private:
    std::string m_Name;
    std::string m_StoreID;
    StoreItemsIntegration::Price m_Price;
    StoreItemsIntegration::Price m_PriceInUSD;
};

}  // namespace StoreItemsIntegration
