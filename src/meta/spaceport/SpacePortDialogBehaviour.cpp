#include "meta/spaceport/SpacePortDialogBehaviour.h"

namespace SpacePortDialog {

void SpacePortDialogBehaviour::Start() {
    if (Label) {
        Label->SetText(m_Messages ? m_Messages->GetMessage(Step) : std::string());
    }
}

void SpacePortDialogBehaviour::Build() {
    if (m_IsDone) {
        return;
    }
    m_IsDone = true;
    if (m_Builder) {
        m_Builder->StartBuilding();
    }
    if (Presenter) {
        Presenter->Close();
    }
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
}

void SpacePortDialogBehaviour::Cancel() {
    if (m_IsDone) {
        return;
    }
    m_IsDone = true;
    if (m_SceneTransfer) {
        m_SceneTransfer->OpenGameScene(true);
    }
}

}  // namespace SpacePortDialog
