/*
 * Puts a confirmation dialog between the player and the purchase while the alert holds for the
 * item's name.
 */
#include "store/items/InvestmentStoreItemBankruptDecorator.h"

#include "shell/dialogs/DialogNames.h"
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"

namespace StoreItemsIntegration {

void InvestmentStoreItemBankruptDecorator::Activate() {
    // Without an alert check or a dialog manager there is no way to ask, so the item is bought
    // directly.
    if (!m_IsAlertActive || !m_IsAlertActive(m_Item->Name()) || !m_Dialogs) {
        m_Item->Activate();
        return;
    }
    // If no dialog comes back, nothing is bought.
    if (auto* confirmation =
            m_Dialogs->Open<GameView::DialogConfirmationBehaviour>(GameView::DialogNames::ConfirmItem)) {
        // Captures the item and not this decorator, so confirming still works after the decorator
        // is gone.
        confirmation->SetConfirmationHandler([item = m_Item] { item->Activate(); });
    }
}

}  // namespace StoreItemsIntegration
