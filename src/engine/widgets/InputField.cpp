#include "engine/widgets/InputField.h"

#include "engine/widgets/Text.h"

namespace engine::widgets {

namespace {

// The length of the UTF-8 sequence starting with lead, 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Whole, well-formed sequences only, without control characters.
std::string Sanitize(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = SequenceLength(lead);
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (!valid) {
            ++i;
            continue;
        }
        if (!(length == 1 && (lead < 0x20 || lead == 0x7F))) {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

}  // namespace

std::string TruncateCodePoints(std::string_view text, int limit) {
    std::string clean = Sanitize(text);
    if (limit <= 0) {
        return clean;
    }
    std::size_t i = 0;
    int count = 0;
    while (i < clean.size() && count < limit) {
        i += SequenceLength(static_cast<unsigned char>(clean[i]));
        ++count;
    }
    clean.resize(i);
    return clean;
}

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = std::max(0, limit);
    Set(m_Text, true);
}

void InputField::Set(std::string text, bool notify) {
    std::string cut = TruncateCodePoints(text, m_CharacterLimit);
    if (cut == m_Text) {
        return;
    }
    m_Text = std::move(cut);
    UpdateDisplay();
    if (notify) {
        OnValueChanged.Invoke(m_Text);
    }
}

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = text;
    if (m_TextComponent != nullptr) {
        // What the player types is shown as typed, never as markup.
        m_TextComponent->SetRichText(false);
    }
    UpdateDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_Placeholder = placeholder;
    UpdateDisplay();
}

void InputField::ActivateInputField() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        m_Focused = true;
    }
}

void InputField::DeactivateInputField() {
    if (m_Focused) {
        m_Focused = false;
        OnEndEdit.Invoke(m_Text);
    }
}

void InputField::ProcessTextInput(std::string_view typed) {
    if (m_Focused && IsInteractable()) {
        Set(m_Text + Sanitize(typed), true);
    }
}

void InputField::ProcessBackspace() {
    if (!m_Focused || !IsInteractable() || m_Text.empty()) {
        return;
    }
    std::string text = m_Text;
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    text.resize(end);
    Set(std::move(text), true);
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateDisplay();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::UpdateDisplay() {
    if (m_TextComponent != nullptr) {
        m_TextComponent->SetText(m_Text);
    }
    if (m_Placeholder != nullptr) {
        m_Placeholder->SetEnabled(m_Text.empty());
    }
}

}  // namespace engine::widgets
