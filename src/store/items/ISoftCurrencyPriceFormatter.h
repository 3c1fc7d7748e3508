/*
 * Turns a coins price into display text; ItemsFactory also copes with having no such formatter.
 */
#pragma once

#include <string>

#include "values/BigNumber.h"

namespace StoreItemsIntegration {

class ISoftCurrencyPriceFormatter {
public:
    virtual ~ISoftCurrencyPriceFormatter() = default;
    virtual std::string Print(ProjectUtils::BigNumber value) const = 0;
};

}  // namespace StoreItemsIntegration
