/*
 * Links the big-win pot to the game loop: each day step the loop gives this component may feed the
 * pot from the payments list. The pot is shared and gets changed here, while the list is held as
 * const and is just read.
 */
#pragma once

#include <memory>

#include "core/loop/GameLoop.h"
#include "core/payments/PaymentsList.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "minigames/slots/jackpot/BigWin.h"

namespace SlotsIntegration {

// The first day of a month feeds the pot with the month's expenses.
class BigWinGameComponent final : public GameCore::GameLoop::IComponent {
public:
    using Inject = di::Deps<BigWin, PaymentsSystem::PaymentsList>;
    BigWinGameComponent(di::Required<BigWin> bigWin,
                        di::Required<const PaymentsSystem::PaymentsList> payments)
        : m_BigWin(std::move(bigWin)), m_Payments(std::move(payments)) {}

    void NextDay(GameCore::Calendar& calendar) override;

private:
    std::shared_ptr<BigWin> m_BigWin;
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
};

}  // namespace SlotsIntegration
