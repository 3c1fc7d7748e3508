#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "values/BigNumber.h"

namespace BankSystem {

enum class CurrencyType { Coins = 0, Stars = 1, Tickets = 2 };

// One amount of one currency, held as a double: coins read it as a BigNumber, stars and tickets
// as a whole count cut towards zero.
class Currency {
public:
    constexpr Currency() = default;
    constexpr Currency(CurrencyType type, double value) : m_Type(type), m_Value(value) {}

    static Currency Coins(ProjectUtils::BigNumber value) { return {CurrencyType::Coins, value.ToDouble()}; }
    static constexpr Currency Coins(std::uint32_t value) { return {CurrencyType::Coins, double(value)}; }
    static constexpr Currency Stars(std::uint32_t value) { return {CurrencyType::Stars, double(value)}; }
    static constexpr Currency Tickets(std::uint32_t value) { return {CurrencyType::Tickets, double(value)}; }
    static constexpr Currency Zero(CurrencyType type) { return {type, 0.0}; }

    constexpr CurrencyType Type() const { return m_Type; }
    constexpr double ToDouble() const { return m_Value; }
    ProjectUtils::BigNumber ToBigNumber() const { return ProjectUtils::BigNumber(m_Value); }
    // Cut towards zero and held within the count's range, so a damaged amount never wraps.
    std::uint32_t ToUnsigned() const;

private:
    CurrencyType m_Type = CurrencyType::Coins;
    double m_Value = 0.0;
};

// One amount per currency; never changed once built, so copies share the values.
class CurrencySet {
public:
    static constexpr std::size_t ValuesCount = 3;
    using Values = std::array<double, ValuesCount>;

    static const CurrencySet Zero;

    CurrencySet();
    // A later value of a type overwrites an earlier one.
    CurrencySet(std::initializer_list<Currency> values);
    explicit CurrencySet(const Values& values);

    Currency Get(CurrencyType type) const;
    // A currency is present when its amount is above zero.
    bool Has(CurrencyType type) const { return Value(type) > 0.0; }
    bool IsEmpty() const;
    double Value(CurrencyType type) const { return (*m_Values)[static_cast<std::size_t>(type)]; }
    CurrencySet Add(const CurrencySet& other) const;

    friend bool operator==(const CurrencySet& a, const CurrencySet& b) { return *a.m_Values == *b.m_Values; }

private:
    std::shared_ptr<const Values> m_Values;
};

inline constexpr CurrencyType AllCurrencies[] = {CurrencyType::Coins, CurrencyType::Stars,
                                                 CurrencyType::Tickets};

}  // namespace BankSystem
