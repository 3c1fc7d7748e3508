#include "ui/items/welfare/services/WelfareItemActivateGuardBehaviour.h"

#include "shell/dialogs/DialogNames.h"
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"

namespace WelfareView {

namespace {

// A button drawn disabled still gets taps, and the chain itself takes whatever it is given, so an
// unavailable service is refused here, also when it ran out while the dialog was open.
void TakeIfAvailable(const IWelfareItem& item) {
    if (item.IsAvailable()) {
        item.Activate();
    }
}

}  // namespace

void WelfareItemActivateGuardBehaviour::SetItem(std::shared_ptr<const IWelfareItem> item) {
    m_Item = std::move(item);
    UpdateView(false);
}

void WelfareItemActivateGuardBehaviour::UpdateView(bool) {
    m_OnAvailabilityChanged.Invoke(m_Item != nullptr && m_Item->IsAvailable());
}

void WelfareItemActivateGuardBehaviour::Activate() {
    if (m_Item == nullptr || !m_Item->IsAvailable()) {
        return;
    }
    if (m_Alert == nullptr || !m_Alert->IsActive(m_Item->Name())) {
        TakeIfAvailable(*m_Item);
        return;
    }
    if (m_DialogManager == nullptr) {
        return;
    }
    auto* confirmation =
        m_DialogManager->Open<GameView::DialogConfirmationBehaviour>(GameView::DialogNames::ConfirmItem);
    if (confirmation != nullptr) {
        confirmation->SetConfirmationHandler([item = m_Item] { TakeIfAvailable(*item); });
    }
}

}  // namespace WelfareView
