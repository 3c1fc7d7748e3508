/*
 * Converts amounts to whole counts and builds currency sets over a shared, constant array indexed
 * by CurrencyType. Each constructor fills a fresh array, so combining sets leaves the operands as
 * they were.
 */
#include "economy/bank/Currency.h"

#include <cmath>
#include <limits>

namespace BankSystem {

std::uint32_t Currency::ToUnsigned() const {
    // Negated so that NaN, which fails every ordered comparison, also gives 0.
    if (!(m_Value > 0.0)) {
        return 0;
    }
    constexpr double Max = std::numeric_limits<std::uint32_t>::max();
    // The cap comes before the cast, since casting a double beyond the target's range is
    // undefined.
    return m_Value >= Max ? std::numeric_limits<std::uint32_t>::max()
                          : static_cast<std::uint32_t>(std::trunc(m_Value));
}

const CurrencySet CurrencySet::Zero;

CurrencySet::CurrencySet() : m_Values(std::make_shared<const Values>(Values{})) {}

CurrencySet::CurrencySet(std::initializer_list<Currency> values) {
    // Currencies missing from the list stay at zero.
    Values all{};
    for (const Currency& value : values) {
        all[static_cast<std::size_t>(value.Type())] = value.ToDouble();
    }
    m_Values = std::make_shared<const Values>(all);
}

CurrencySet::CurrencySet(const Values& values) : m_Values(std::make_shared<const Values>(values)) {}

Currency CurrencySet::Get(CurrencyType type) const {
    return {type, Value(type)};
}

// Negative amounts count as absent, so an empty set need not equal Zero.
bool CurrencySet::IsEmpty() const {
    for (const CurrencyType type : AllCurrencies) {
        if (Has(type)) {
            return false;
        }
    }
    return true;
}

CurrencySet CurrencySet::Add(const CurrencySet& other) const {
    Values sum{};
    for (std::size_t i = 0; i < ValuesCount; ++i) {
        sum[i] = (*m_Values)[i] + (*other.m_Values)[i];
    }
    return CurrencySet(sum);
}

}  // namespace BankSystem
