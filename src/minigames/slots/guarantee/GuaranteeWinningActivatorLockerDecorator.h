/*
 * Puts the lock in front of another activator: it asks the locker, reports the use, then passes
 * the call on.
 */
#pragma once

#include <memory>

#include "minigames/slots/guarantee/IGuaranteeWinningActivator.h"
#include "minigames/slots/guarantee/IGuaranteeWinningLocker.h"

namespace SlotsIntegration {

// Activates only while the offer is not locked, using a charge.
class GuaranteeWinningActivatorLockerDecorator final : public IGuaranteeWinningActivator {
public:
    GuaranteeWinningActivatorLockerDecorator(std::shared_ptr<IGuaranteeWinningLocker> locker,
                                             std::shared_ptr<IGuaranteeWinningActivator> activator)
        : m_Locker(std::move(locker)), m_Activator(std::move(activator)) {}

    void Activate() override {
        if (m_Locker->IsLocked()) {
            // Returns silently, so the caller is not told that nothing was queued.
            return;
        }
        // The locker may first refill the charges here if the cooldown has passed, then takes one.
        m_Locker->ReportActivation();
        m_Activator->Activate();
    }

private:
    std::shared_ptr<IGuaranteeWinningLocker> m_Locker;
    std::shared_ptr<IGuaranteeWinningActivator> m_Activator;
};

}  // namespace SlotsIntegration
