/*
 * Lets the culture lay out the amount, then puts the symbol of the price's currency in the place
 * of the culture's own.
 */
#include "store/prices/PriceFormatter.h"

#include "platform/culture/CurrencySymbols.h"

namespace StoreItemsIntegration {

std::string PriceFormatter::Format(const Price& price) {
    std::string text = m_Culture->FormatNumber(price.Value.ToDouble(), "C");
    const std::string& own = m_Culture->Data().CurrencySymbol;
    const std::string& symbol = Symbol(price.Currency);
    // An empty symbol would be found at position 0 and put the new one in front of any layout.
    if (!own.empty()) {
        if (const std::size_t at = text.find(own); at != std::string::npos) {
            text.replace(at, own.size(), symbol);
        }
    }
    return text;
}

const std::string& PriceFormatter::Symbol(const std::string& currency) {
    auto found = m_Symbols.find(currency);
    if (found == m_Symbols.end()) {
        found =
            m_Symbols.emplace(currency, platform::CurrencySymbols::Get(currency, m_Culture->Name())).first;
    }
    // Map entries do not move, so the reference outlives later insertions.
    return found->second;
}

}  // namespace StoreItemsIntegration
