#pragma once

#include <memory>

#include "core/items/GameDate.h"
#include "core/loop/GameLoop.h"
#include "core/money/Balance.h"
#include "core/payments/IBankruptInitiator.h"
#include "core/payments/PaymentsList.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace GameCore {

// The monthly settlement: on the first of a month, the exact net income of the month just ended.
class IncomeComponent final : public GameLoop::IComponent {
public:
    using Inject = di::Deps<Balance, PaymentsSystem::PaymentsList, di::Optional<IBankruptInitiator>>;

    IncomeComponent(std::shared_ptr<Balance> balance, std::shared_ptr<PaymentsSystem::PaymentsList> payments,
                    di::Optional<IBankruptInitiator> bankruptInitiator);

    void NextDay(Calendar& calendar) override;
    // Settles the month that contains `date`. Nothing is paid when the coins are short: without a
    // bankruptcy feature bound the balance is left as it is.
    void MakePayments(GameDate date);

private:
    std::shared_ptr<Balance> m_Balance;
    std::shared_ptr<PaymentsSystem::PaymentsList> m_Payments;
    di::Optional<IBankruptInitiator> m_BankruptInitiator;
};

}  // namespace GameCore
