#pragma once

#include <string>

#include "store/items/ISoftCurrencyPriceFormatter.h"
#include "values/text/BigNumberFormatter.h"

namespace StoreItemsIntegration {

// A coins price: the coins sprite, then the shortened number.
class SoftCurrencyPriceFormatter final : public ISoftCurrencyPriceFormatter {
public:
    static constexpr std::string_view Prefix = "<sprite name=\"Coins\"> ";

    std::string Print(ProjectUtils::BigNumber value) const override {
        return std::string(Prefix) + m_Numbers.Format("", value);
    }

private:
    TextUtils::BigNumberFormatter m_Numbers = TextUtils::BigNumberFormatter::CreateDefault();
};

}  // namespace StoreItemsIntegration
