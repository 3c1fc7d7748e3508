#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/bank/Currency.h"
#include "platform/culture/Culture.h"

namespace BankSystem {

// The profit rule of one currency.
class IConditions {
public:
    virtual ~IConditions() = default;
    virtual CurrencyType Type() const = 0;
    virtual Currency EvaluateProfit(Currency value, double rate) const = 0;
};

// floor(amount x rate).
class BigNumberConditions final : public IConditions {
public:
    explicit BigNumberConditions(CurrencyType type) : m_Type(type) {}
    CurrencyType Type() const override { return m_Type; }
    Currency EvaluateProfit(Currency value, double rate) const override;

private:
    CurrencyType m_Type;
};

// Whole counts earn only on whole steps: the profit of the amount rounded down to a multiple of
// the smallest amount that earns one.
class IntegerConditions final : public IConditions {
public:
    explicit IntegerConditions(CurrencyType type) : m_Type(type) {}
    CurrencyType Type() const override { return m_Type; }
    Currency EvaluateProfit(Currency value, double rate) const override;

    // ceil(1 / fraction of the rate), or 1 for a whole rate.
    static std::uint32_t GetMinAvailableDeposit(double rate);
    static std::uint32_t Round(std::uint32_t amount, double rate);

private:
    CurrencyType m_Type;
};

// One row of the bank: its name, how long a deposit runs and what it earns.
class Conditions {
public:
    Conditions(std::string name, platform::TimeSpan duration, double rate,
               std::vector<std::shared_ptr<const IConditions>> conditions);

    const std::string& Name() const { return m_Name; }
    platform::TimeSpan Duration() const { return m_Duration; }
    double Rate() const { return m_Rate; }

    // For every present currency, the first matching rule's profit; none matching gives zero.
    CurrencySet EvaluateProfit(const CurrencySet& values) const;

private:
    std::string m_Name;
    platform::TimeSpan m_Duration;
    double m_Rate;
    std::vector<std::shared_ptr<const IConditions>> m_Conditions;
};

using ConditionsPtr = std::shared_ptr<const Conditions>;

}  // namespace BankSystem
