#pragma once

#include <string>

#include "rewards/texts/CoinSign.h"
#include "store/items/ISoftCurrencyPriceFormatter.h"
#include "values/text/BigNumberFormatter.h"

namespace StoreItemsIntegration {

// A coins price: the coin sign, then the shortened number.
class SoftCurrencyPriceFormatter final : public ISoftCurrencyPriceFormatter {
public:
    std::string Print(ProjectUtils::BigNumber value) const override {
        return RewardSystem::CoinSign + " " + m_Numbers.Format("", value);
    }

private:
    TextUtils::BigNumberFormatter m_Numbers = TextUtils::BigNumberFormatter::CreateDefault();
};

}  // namespace StoreItemsIntegration
