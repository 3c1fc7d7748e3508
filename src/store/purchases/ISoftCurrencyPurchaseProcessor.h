/*
 * Sells named things for an in-game balance, apart from the payment layer.
 */
#pragma once

#include <string_view>

#include "values/BigNumber.h"

namespace StoreItemsIntegration {

class ISoftCurrencyPurchaseProcessor {
public:
    virtual ~ISoftCurrencyPurchaseProcessor() = default;
    virtual bool IsBought(std::string_view name) const = 0;
    virtual bool IsEnough(ProjectUtils::BigNumber value) const = 0;
    // Returns nothing, so a caller asks IsEnough beforehand to learn of a shortfall.
    virtual void Purchase(std::string_view name, ProjectUtils::BigNumber price) = 0;
};

}  // namespace StoreItemsIntegration
