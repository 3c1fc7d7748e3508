#pragma once

#include <memory>
#include <string>

#include "economy/bank/Conditions.h"
#include "economy/bank/Currency.h"
#include "online/time/ServerTime.h"

namespace BankSystem {

// One open deposit: the amounts put in on a row, and its timer on server time.
class Deposit {
public:
    Deposit(std::shared_ptr<ProjectUtils::ServerTimer> timer, CurrencySet values, ConditionsPtr conditions)
        : m_Timer(std::move(timer)), m_Values(std::move(values)), m_Conditions(std::move(conditions)) {}

    const std::string& Conditions() const { return m_Conditions->Name(); }
    const ConditionsPtr& GetConditions() const { return m_Conditions; }
    platform::TimeSpan Duration() const { return m_Conditions->Duration(); }
    ProjectUtils::ServerDateTime StartTime() const { return m_Timer->GetStartTime(); }
    platform::TimeSpan GetRemainTime() const { return m_Timer->GetRemainTime(); }
    const CurrencySet& GetValues() const { return m_Values; }
    CurrencySet GetProfit() const { return m_Conditions->EvaluateProfit(m_Values); }
    bool Has(CurrencyType type) const { return m_Values.Has(type); }
    // Only on a known server clock: without it no deposit counts as finished.
    bool IsFinished() const { return m_Timer->IsSynced() && m_Timer->IsFinished(); }

private:
    std::shared_ptr<ProjectUtils::ServerTimer> m_Timer;
    CurrencySet m_Values;
    ConditionsPtr m_Conditions;
};

using DepositPtr = std::shared_ptr<const Deposit>;

}  // namespace BankSystem
