#pragma once

#include <string>

#include "values/Decimal.h"

namespace StoreItemsIntegration {

// An amount of money with its ISO currency code; a missing product counts as 0 with no currency.
struct Price {
    ProjectUtils::Decimal Value;
    std::string Currency;
};

}  // namespace StoreItemsIntegration
