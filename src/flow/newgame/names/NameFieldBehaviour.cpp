/*
 * Fills the name field with a suggested name, puts later changes through the delegate's Validate
 * and sets the clear button by whether the field is empty.
 */
#include "flow/newgame/names/NameFieldBehaviour.h"

#include "engine/widgets/Button.h"

namespace NewGame {

void NameFieldBehaviour::Start() {
    if (m_Field && m_Delegate) {
        m_Field->SetCharacterLimit(static_cast<int>(m_Delegate->MaxLength()));
        m_Field->SetText(m_Delegate->SuggestVariant());
        // Subscribed after the suggestion is set, so this listener does not validate it; the end
        // of Start sets the button for it.
        m_FieldChanged =
            m_Field->OnValueChanged.Subscribe([this](const std::string& value) { OnValueChanged(value); });
    }
    if (auto* button = dynamic_cast<engine::widgets::Button*>(m_ClearButton)) {
        m_ClearClicked = button->OnClick.Subscribe([this] { Clear(); });
    }
    UpdateClearButton();
}

void NameFieldBehaviour::OnValueChanged(const std::string& value) {
    if (m_Validating) {
        return;
    }
    // SetText may raise the change event again; the flag makes such a nested call return at once.
    m_Validating = true;
    m_Field->SetText(m_Delegate ? m_Delegate->Validate(value) : value);
    m_Validating = false;
    UpdateClearButton();
}

void NameFieldBehaviour::UpdateClearButton() {
    if (m_ClearButton && m_Field) {
        m_ClearButton->SetInteractable(!m_Field->GetText().empty());
    }
}

void NameFieldBehaviour::Clear() {
    if (m_Field) {
        m_Field->SetText(std::string());
    }
}

}  // namespace NewGame
