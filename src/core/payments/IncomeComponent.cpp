/*
 * Settles the payments once a month. The day step calls MakePayments, which adds a positive net
 * total to the coins or spends a negative one. A sum that cannot be met is not taken in part: it
 * leads to the bankruptcy initiator or, if none is bound, to a warning.
 */
#include "core/payments/IncomeComponent.h"

#include "core/items/GameDate.h"
#include "core/loop/GameDates.h"
#include "core/payments/IBankruptInitiator.h"
#include "engine/Log.h"
#include "values/Assert.h"

namespace GameCore {

IncomeComponent::IncomeComponent(std::shared_ptr<Balance> balance,
                                 std::shared_ptr<PaymentsSystem::PaymentsList> payments,
                                 di::Optional<IBankruptInitiator> bankruptInitiator)
    : m_Balance(std::move(balance)),
      m_Payments(std::move(payments)),
      m_BankruptInitiator(std::move(bankruptInitiator)) {
    DebugUtils::Assert::IsNotNull(m_Balance);
    DebugUtils::Assert::IsNotNull(m_Payments);
}

void IncomeComponent::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfMonth()) {
        // On 1 March this passes the last day of February, so February is the month settled.
        MakePayments(GameDates::AddDays(calendar.GetCurrentDate(), -1));
    }
}

void IncomeComponent::MakePayments(GameDate date) {
    const ProjectUtils::BigNumber total = m_Payments->GetExactTotalMonthlyIncome(date, true);
    if (total > 0.0) {
        m_Balance->Add(total);
        return;
    }
    // A total of -30 makes 30 due, and exactly 30 coins are enough. A total of 0 also comes here,
    // where Spend ignores it.
    const ProjectUtils::BigNumber due = -total;
    if (m_Balance->IsEnough(due)) {
        m_Balance->Spend(due);
        return;
    }
    if (m_BankruptInitiator) {
        m_BankruptInitiator->InitiateBankrupt();
    } else {
        engine::Log::Warning("IncomeComponent: the month's payments cannot be met");
    }
}

}  // namespace GameCore
