/*
 * Offers a waiting cash back in a dialog and raises the finish event once that dialog completes.
 * With nothing to offer, or no dialog opened, the event is raised at once.
 */
#include "minigames/slots/bet/SlotsCashBackGuardBehaviour.h"

#include "minigames/slots/bet/SlotsCashBackDialogBehaviour.h"
#include "minigames/slots/dialogs/SlotsDialogTemplates.h"
#include "util/ui/ObjectLink.h"

namespace SlotsIntegration {

void SlotsCashBackGuardBehaviour::CheckCashBack() {
    if (m_DialogManager && m_CashBack && m_CashBack->Value() > ProjectUtils::BigNumber::Zero) {
        OpenDialog();
    } else {
        m_OnFinish.Invoke();
    }
}

void SlotsCashBackGuardBehaviour::OpenDialog() {
    auto* dialog = m_DialogManager->Open<SlotsCashBackDialogBehaviour>(SlotsDialogTemplates::CashBack.Name);
    if (dialog == nullptr) {
        // No dialog to wait for: the way out goes on.
        m_OnFinish.Invoke();
        return;
    }
    // The handler may run after this object is gone, so the link is checked before any member is
    // touched.
    dialog->SetCompletionHandler([self = ProjectUtils::ObjectLink(&GetGameObject()), this] {
        if (self.Get() != nullptr) {
            m_OnFinish.Invoke();
        }
    });
}

}  // namespace SlotsIntegration
