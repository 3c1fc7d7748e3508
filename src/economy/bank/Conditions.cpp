/*
 * Works out what a deposit earns in each currency. Conditions passes each present amount and its
 * own rate to the rule for that currency, then gathers the results into a new CurrencySet. One
 * rule floors the product; the other first rounds the amount down to a whole step derived from the
 * rate's fraction.
 */
#include "economy/bank/Conditions.h"

#include <cmath>
#include <utility>

#include "values/Assert.h"

namespace BankSystem {

Currency BigNumberConditions::EvaluateProfit(Currency value, double rate) const {
    return {m_Type, std::floor(value.ToDouble() * rate)};
}

std::uint32_t IntegerConditions::GetMinAvailableDeposit(double rate) {
    const double fraction = rate - std::trunc(rate);
    // A whole rate leaves no fraction to divide by, and a step of 1 lets Round keep the full
    // amount.
    if (fraction <= 0.0) {
        return 1;
    }
    return static_cast<std::uint32_t>(std::ceil(1.0 / fraction));
}

std::uint32_t IntegerConditions::Round(std::uint32_t amount, double rate) {
    const std::uint32_t step = GetMinAvailableDeposit(rate);
    return step * (amount / step);
}

// At rate 0.3 the step is ceil(3.33) = 4, so 10 rounds to 8 and 8 x 0.3 = 2.4 pays 2.
Currency IntegerConditions::EvaluateProfit(Currency value, double rate) const {
    const double rounded = Round(value.ToUnsigned(), rate);
    return Currency(m_Type, Currency(m_Type, rounded * rate).ToUnsigned());
}

Conditions::Conditions(std::string name, platform::TimeSpan duration, double rate,
                       std::vector<std::shared_ptr<const IConditions>> conditions)
    : m_Name(std::move(name)), m_Duration(duration), m_Rate(rate), m_Conditions(std::move(conditions)) {
    DebugUtils::Assert::IsNotEmpty(m_Name);
    DebugUtils::Assert::IsTrue(m_Duration > platform::TimeSpan::zero());
    DebugUtils::Assert::IsTrue(m_Rate > 0.0);
}

CurrencySet Conditions::EvaluateProfit(const CurrencySet& values) const {
    CurrencySet::Values profit{};
    for (const CurrencyType type : AllCurrencies) {
        if (!values.Has(type)) {
            continue;
        }
        for (const auto& rule : m_Conditions) {
            if (rule->Type() == type) {
                profit[static_cast<std::size_t>(type)] =
                    rule->EvaluateProfit(values.Get(type), m_Rate).ToDouble();
                // Without this, a later rule for the same currency would overwrite the first.
                break;
            }
        }
    }
    return CurrencySet(profit);
}

}  // namespace BankSystem
