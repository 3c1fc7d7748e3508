/*
 * Opens the cheat dialog from its button and holds the blocker flag on until the dialog is saved
 * or cancelled. Open hooks the panel's two notices, passes it the shared data and sets the flag;
 * Cancel undoes this, and Save is a Cancel followed by the change notice.
 */
#include "meta/cheat/CheatPanelController.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include "engine/GameObject.h"

namespace Meta::UI {

CheatPanelController::CheatPanelController(engine::widgets::Button* cheatButton,
                                           std::shared_ptr<GameView::DialogManager> dialogs)
    : m_CheatButton(cheatButton), m_Dialogs(std::move(dialogs)) {
    if (m_CheatButton) {
        m_ClickListener = m_CheatButton->OnClick.AddListener([this] { Open(); });
        m_CheatButton->GetGameObject().SetActive(true);
    }
}

CheatPanelController::~CheatPanelController() {
    Unsubscribe();
    if (m_CheatButton && !m_CheatButton->GetGameObject().IsDestroyed()) {
        m_CheatButton->OnClick.RemoveListener(m_ClickListener);
    }
}

void CheatPanelController::Open() {
    if (!m_Dialogs) {
        return;
    }
    // Drops the listeners of an earlier opening, so one save is not handled twice if the same
    // panel comes back.
    Unsubscribe();
    m_Panel = m_Dialogs->Open<Meta::Cheat::CheatPanel>(CheatPanelDialog);
    if (!m_Panel) {
        return;
    }
    m_PanelLifetime = m_Panel->GetGameObject().GetLifetime();
    m_SaveListener = m_Panel->OnSave().Add([this] { Save(); });
    m_CancelListener = m_Panel->OnCancel().Add([this] { Cancel(); });
    m_Panel->UpdateData(m_MetaData);
    SetActiveBlocker(true);
}

void CheatPanelController::Unsubscribe() {
    if (!m_Panel) {
        return;
    }
    // m_Panel is a raw pointer, so the lifetime is tested first: once it has expired, the panel
    // must not even be asked IsDestroyed.
    if (!m_PanelLifetime.expired() && !m_Panel->GetGameObject().IsDestroyed()) {
        if (m_SaveListener) {
            m_Panel->OnSave().Remove(*m_SaveListener);
        }
        if (m_CancelListener) {
            m_Panel->OnCancel().Remove(*m_CancelListener);
        }
    }
    m_SaveListener.reset();
    m_CancelListener.reset();
    m_Panel = nullptr;
}

void CheatPanelController::Cancel() {
    Unsubscribe();
    if (m_Dialogs) {
        m_Dialogs->Close();
    }
    SetActiveBlocker(false);
}

void CheatPanelController::Save() {
    // Closing comes first, so listeners to the change run with the blocker already off; the panel
    // has written the data by then.
    Cancel();
    m_OnMetaDataChange.Raise();
}

}  // namespace Meta::UI

#endif
