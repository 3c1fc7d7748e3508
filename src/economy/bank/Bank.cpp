/*
 * Opens, restores and closes deposits, moving money between the player's balance and the list of
 * open deposits. Opening takes the amounts from the balance and closing pays them back with the
 * profit. The name of its conditions identifies a deposit, and both ways of adding one refuse a
 * name that is already open.
 */
#include "economy/bank/Bank.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace BankSystem {

Bank::Bank(std::vector<ConditionsPtr> conditions, std::shared_ptr<Balance> balance,
           std::shared_ptr<ProjectUtils::IServerTime> time)
    : m_Conditions(std::move(conditions)), m_Balance(std::move(balance)), m_Time(std::move(time)) {
    DebugUtils::Assert::IsNotNull(m_Balance);
    DebugUtils::Assert::IsNotNull(m_Time);
}

// Returns the first match, or null for an unknown name, which Open and Resume treat differently.
ConditionsPtr Bank::GetConditions(std::string_view name) const {
    for (const auto& conditions : m_Conditions) {
        if (conditions->Name() == name) {
            return conditions;
        }
    }
    return nullptr;
}

DepositPtr Bank::GetOpenedDeposit(std::string_view name) const {
    for (const auto& deposit : m_Deposits) {
        if (deposit->Conditions() == name) {
            return deposit;
        }
    }
    return nullptr;
}

bool Bank::HasFinishedDeposits() const {
    return std::any_of(m_Deposits.begin(), m_Deposits.end(),
                       [](const DepositPtr& deposit) { return deposit->IsFinished(); });
}

bool Bank::HasOpenedDeposits(CurrencyType type) const {
    return std::any_of(m_Deposits.begin(), m_Deposits.end(),
                       [type](const DepositPtr& deposit) { return deposit->Has(type); });
}

std::shared_ptr<ProjectUtils::ServerTimer> Bank::MakeTimer(const Conditions& conditions) const {
    return std::make_shared<ProjectUtils::ServerTimer>(m_Time, conditions.Duration());
}

DepositPtr Bank::Open(std::string_view name, const CurrencySet& values) {
    // A deposit's term runs on server time, so none is opened while that is unavailable.
    if (!m_Time->IsAvailable()) {
        return nullptr;
    }
    const ConditionsPtr conditions = GetConditions(name);
    // All checks come before the first change, so a refusal leaves both the balance and the
    // deposits as they were.
    if (!conditions || GetOpenedDeposit(name) || values.IsEmpty() || !m_Balance->Holds(values)) {
        return nullptr;
    }
    auto timer = MakeTimer(*conditions);
    // The timer is started before it is moved into the deposit, since the local pointer is empty
    // afterwards.
    timer->Start();
    auto deposit = std::make_shared<const Deposit>(std::move(timer), values, conditions);
    m_Deposits.push_back(deposit);
    m_Balance->Take(values);
    return deposit;
}

bool Bank::Close(const DepositPtr& deposit) {
    const auto found = std::find(m_Deposits.begin(), m_Deposits.end(), deposit);
    // A null or already closed deposit is not in the list, so the first test stops it before the
    // dereference and nothing is paid twice.
    if (found == m_Deposits.end() || !deposit->IsFinished()) {
        return false;
    }
    // The stake and the profit are paid separately: 100 put in with a profit of 10 returns 110.
    m_Balance->Add(deposit->GetValues());
    m_Balance->Add(deposit->GetProfit());
    m_Deposits.erase(found);
    return true;
}

bool Bank::Resume(std::string_view name, const CurrencySet& values, ProjectUtils::ServerDateTime startTime) {
    // Refused as Open refuses them: no amount pays no profit, and a second deposit of a row would
    // pay out what was put in once.
    if (values.IsEmpty() || GetOpenedDeposit(name)) {
        return false;
    }
    const ConditionsPtr conditions = GetConditions(name);
    if (!conditions) {
        // The conditions no longer exist, so the stake goes back without profit. The result is
        // true although no deposit was added.
        m_Balance->Add(values);
        return true;
    }
    auto timer = MakeTimer(*conditions);
    // Continues from the given start time instead of starting anew. The balance is not touched,
    // because the amounts were taken when the deposit was opened.
    timer->Resume(startTime);
    m_Deposits.push_back(std::make_shared<const Deposit>(std::move(timer), values, conditions));
    return true;
}

// Drops the deposit without paying anything back, unlike Close; one that is not in the list is
// ignored.
void Bank::RemoveDeposit(const DepositPtr& deposit) {
    std::erase(m_Deposits, deposit);
}

}  // namespace BankSystem
