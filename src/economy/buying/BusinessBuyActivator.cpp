/*
 * Runs the purchase callback at once, or hands it to a confirmation dialog when the price would
 * take a balance that is not yet low down to a low one.
 */
#include "economy/buying/BusinessBuyActivator.h"

#include "shell/dialogs/DialogNames.h"
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"

namespace BusinessSystem {

void BusinessBuyActivator::Activate(ProjectUtils::BigNumber cost, std::function<void()> buyBusiness) {
    // A balance that is low already is not asked about: the first test fails and the purchase goes
    // straight on.
    if (!m_Detector->IsLowBalance() && m_Detector->IsLeadToLowBalance(cost, ProjectUtils::BigNumber())) {
        auto* confirmation =
            m_Dialogs
                ? m_Dialogs->Open<GameView::DialogConfirmationBehaviour>(GameView::DialogNames::ConfirmItem)
                : nullptr;
        if (confirmation != nullptr) {
            confirmation->SetConfirmationHandler(std::move(buyBusiness));
        }
        return;
    }
    if (buyBusiness) {
        buyBusiness();
    }
}

}  // namespace BusinessSystem
