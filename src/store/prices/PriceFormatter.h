#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/culture/Culture.h"
#include "store/prices/IPriceFormatter.h"

namespace StoreItemsIntegration {

// Prices in the currency format of the game's language with the symbol of the price's currency;
// a currency without a known symbol shows its code. Symbols are kept for the run.
class PriceFormatter final : public IPriceFormatter {
public:
    PriceFormatter() : m_Culture(platform::Culture::Current()) {}
    explicit PriceFormatter(std::shared_ptr<const platform::Culture> culture)
        : m_Culture(std::move(culture)) {}

    void SetCultureInfo(std::shared_ptr<const platform::Culture> culture) { m_Culture = std::move(culture); }
    std::string Format(const Price& price) override;

private:
    const std::string& Symbol(const std::string& currency);

    std::shared_ptr<const platform::Culture> m_Culture;
    std::map<std::string, std::string, std::less<>> m_Symbols;
};

}  // namespace StoreItemsIntegration
