/*
 * Wraps another activator and follows its activation with a dialog if the offer is locked by then.
 * The locker is only read here; using up charges is left to the wrapped activator.
 */
#pragma once

#include <memory>
#include <string>

#include "core/IDialogManager.h"
#include "minigames/slots/guarantee/IGuaranteeWinningActivator.h"
#include "minigames/slots/guarantee/IGuaranteeWinningLocker.h"

namespace SlotsIntegration {

// Activates, then opens the named dialog when that has locked the offer. Not part of the game's
// composition.
class GuaranteeWinningActivatorDialogPresentingDecorator final : public IGuaranteeWinningActivator {
public:
    GuaranteeWinningActivatorDialogPresentingDecorator(
        std::shared_ptr<GameView::IDialogManager> dialogManager, std::string dialogName,
        std::shared_ptr<const IGuaranteeWinningLocker> locker,
        std::shared_ptr<IGuaranteeWinningActivator> activator)
        : m_DialogManager(std::move(dialogManager)),
          m_DialogName(std::move(dialogName)),
          m_Locker(std::move(locker)),
          m_Activator(std::move(activator)) {}

    void Activate() override {
        // Must come before the lock check, since this call may use the last charge and so cause
        // the lock.
        m_Activator->Activate();
        // Tests the state, not the change, so an offer that was already locked opens the dialog
        // too. Without a dialog manager the activation still runs.
        if (m_DialogManager && m_Locker->IsLocked()) {
            m_DialogManager->Open(m_DialogName);
        }
    }

private:
    std::shared_ptr<GameView::IDialogManager> m_DialogManager;
    std::string m_DialogName;
    std::shared_ptr<const IGuaranteeWinningLocker> m_Locker;
    std::shared_ptr<IGuaranteeWinningActivator> m_Activator;
};

}  // namespace SlotsIntegration
