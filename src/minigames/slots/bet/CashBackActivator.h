/*
 * Pays out what the lost bets have gathered. The amount goes from the shared cash back to the
 * balance, and an update is posted once both have changed.
 */
#pragma once

#include <memory>

#include "core/items/IBalance.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"
#include "minigames/slots/bet/CashBack.h"

namespace SlotsIntegration {

// Pays the cash back into the coins and empties it.
class CashBackActivator {
public:
    using Inject = di::Deps<ProjectUtils::UpdateDispatcher, CashBack, GameCore::IBalance>;

    CashBackActivator(di::Required<ProjectUtils::UpdateDispatcher> updateDispatcher,
                      di::Required<CashBack> cashBack, di::Required<GameCore::IBalance> balance)
        : m_UpdateDispatcher(std::move(updateDispatcher)),
          m_CashBack(std::move(cashBack)),
          m_Balance(std::move(balance)) {}

    // The value must be read before Clear, or nothing would be paid. Clearing also makes a second
    // call add zero, though it still posts an update.
    void TakeCashBack() {
        m_Balance->Add(m_CashBack->Value());
        m_CashBack->Clear();
        m_UpdateDispatcher->Post();
    }

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    // Has to be the same object that the losing spins fill, or there would be nothing to pay.
    std::shared_ptr<CashBack> m_CashBack;
    std::shared_ptr<GameCore::IBalance> m_Balance;
};

}  // namespace SlotsIntegration
