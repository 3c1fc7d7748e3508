#include "flow/newgame/Controller.h"

#include "engine/GameObject.h"

namespace NewGame {

bool Controller::HasEnoughData() const {
    return m_NameField && !m_NameField->GetText().empty() && m_CharacterSelection &&
           m_CharacterSelection->GetSelectedCharacterModel().has_value();
}

void Controller::Start() {
    if (m_NameField) {
        m_NameField->SetText(m_Delegate ? m_Delegate->GenerateRandomName() : std::string());
    }
    if (m_TutorialToggle) {
        TutorialState state = m_Delegate ? m_Delegate->GetTutorialState() : TutorialState::Preferred;
        m_TutorialToggle->GetGameObject().SetActive(state != TutorialState::Forced);
        m_TutorialToggle->SetIsOnWithoutNotify(state != TutorialState::Unwanted);
    }
    UpdateAvailability();
}

void Controller::UpdateAvailability() {
    bool enough = HasEnoughData();
    if (m_EnabledState) {
        m_EnabledState->SetActive(enough);
    }
    if (m_DisabledState) {
        m_DisabledState->SetActive(!enough);
    }
}

void Controller::StartGame() {
    if (!HasEnoughData() || !m_Delegate) {
        return;
    }
    bool showTutorial = m_TutorialToggle && m_TutorialToggle->IsOn();
    m_Delegate->Start(m_NameField->GetText(), *m_CharacterSelection->GetSelectedCharacterModel(),
                      showTutorial);
}

}  // namespace NewGame
