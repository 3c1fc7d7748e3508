/*
 * Turns a price, amount and currency together, into display text.
 */
#pragma once

#include <string>

#include "platform/payments/Price.h"

namespace StoreItemsIntegration {

class IPriceFormatter {
public:
    virtual ~IPriceFormatter() = default;
    // Not const, so an implementation can cache, as PriceFormatter does with symbols.
    virtual std::string Format(const Price& price) = 0;
};

}  // namespace StoreItemsIntegration
