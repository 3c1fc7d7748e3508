#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/bank/Balance.h"
#include "economy/bank/Conditions.h"
#include "economy/bank/Deposit.h"
#include "shell/navigation/IBankMarkersInfo.h"
#include "util/time/IServerTime.h"

namespace BankSystem {

// The rows of the bank and the deposits open on them, at most one per row.
class Bank final : public GameView::IBankMarkersInfo {
public:
    Bank(std::vector<ConditionsPtr> conditions, std::shared_ptr<Balance> balance,
         std::shared_ptr<ProjectUtils::IServerTime> time);

    const std::vector<ConditionsPtr>& GetAllConditions() const { return m_Conditions; }
    ConditionsPtr GetConditions(std::string_view name) const;

    DepositPtr GetOpenedDeposit(std::string_view name) const;
    const std::vector<DepositPtr>& GetAllOpenedDeposits() const { return m_Deposits; }
    std::size_t OpenedDepositsCount() const { return m_Deposits.size(); }
    DepositPtr GetLastOpenedDeposit() const { return m_Deposits.empty() ? nullptr : m_Deposits.back(); }
    bool HasFinishedDeposits() const override;
    bool HasOpenedDeposits(CurrencyType type) const;

    // Takes the amounts and starts the row's timer. None without server time, for an unknown row,
    // for a row that already holds a deposit, for no amount and for amounts the balances do not
    // hold: a deposit never pays out what was not put in.
    DepositPtr Open(std::string_view name, const CurrencySet& values);
    // Pays a finished deposit back with its profit; false, changing nothing, otherwise.
    bool Close(const DepositPtr& deposit);
    // A saved deposit; one of a row no longer in the table is given back instead. False, changing
    // nothing, for what Open refuses whatever the clock and balances: no amount, or a row that
    // already holds a deposit.
    bool Resume(std::string_view name, const CurrencySet& values, ProjectUtils::ServerDateTime startTime);
    // Forgets every deposit without paying anything back.
    void Clear() { m_Deposits.clear(); }
    // Without payout or notice.
    void RemoveDeposit(const DepositPtr& deposit);

private:
    std::shared_ptr<ProjectUtils::ServerTimer> MakeTimer(const Conditions& conditions) const;

    std::vector<ConditionsPtr> m_Conditions;
    std::vector<DepositPtr> m_Deposits;
    std::shared_ptr<Balance> m_Balance;
    std::shared_ptr<ProjectUtils::IServerTime> m_Time;
};

}  // namespace BankSystem
