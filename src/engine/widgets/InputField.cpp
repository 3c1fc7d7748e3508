#include "engine/widgets/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/LayoutRebuilder.h"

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
    RestartBlink();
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

void InputField::SetCaret(Graphic* caret) {
    if (m_Caret != nullptr && m_Caret != caret) {
        m_Caret->SetEnabled(false);
    }
    m_Caret = caret;
    if (m_Caret != nullptr) {
        m_Caret->SetRaycastTarget(false);
    }
    ShowCaret();
}

void InputField::ActivateInputField() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        if (!m_Focused) {
            m_BlinkTime = 0.0f;
        }
        m_Focused = true;
        ShowCaret();
    }
}

void InputField::DeactivateInputField() {
    if (m_Focused) {
        m_Focused = false;
        ShowCaret();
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

void InputField::Update(float) {
    if (m_Focused) {
        // Real time: a caret blinks whatever the game's clock does.
        m_BlinkTime += GetEngine().GetTime().GetUnscaledDeltaTime();
        ShowCaret();
    }
}

void InputField::RestartBlink() {
    m_BlinkTime = 0.0f;
    ShowCaret();
}

void InputField::ShowCaret() {
    if (m_Caret == nullptr) {
        return;
    }
    const bool on = std::fmod(m_BlinkTime, 2.0f * CaretBlinkSeconds) < CaretBlinkSeconds;
    m_Caret->SetEnabled(m_Focused && IsInteractable() && on);
}

void InputField::SetLayout(LayoutRebuilder& rebuilder) {
    if (m_Caret == nullptr || m_TextComponent == nullptr) {
        return;
    }
    ITextMeasurer& measurer = rebuilder.GetMeasurer();
    Text& text = *m_TextComponent;
    const RectTransform& box = text.GetRectTransform();
    const Rect rect = box.GetRect();
    const TextLayout& layout = text.GetLayout(measurer, rect.Width);

    // Where the next character goes, from the text box's top-left corner.
    float x = 0.0f;
    switch (text.GetHorizontalAlignment()) {
        case HorizontalAlignment::Left:
            break;
        case HorizontalAlignment::Center:
            x = rect.Width / 2.0f;
            break;
        case HorizontalAlignment::Right:
            x = rect.Width;
            break;
    }
    float lineTop = 0.0f;
    float lineHeight = measurer.LineHeight(static_cast<float>(text.GetFontSize()));
    float blockHeight = lineHeight;
    if (!layout.Lines.empty()) {
        const TextLine& last = layout.Lines.back();
        if (!last.Runs.empty()) {
            x = last.Runs.back().X + last.Runs.back().Width;
        }
        lineTop = last.Top;
        lineHeight = last.Height;
        blockHeight = layout.Size.Y;
    }
    // Aligned as the renderer aligns the text block.
    switch (text.GetVerticalAlignment()) {
        case VerticalAlignment::Top:
            break;
        case VerticalAlignment::Middle:
            lineTop += (rect.Height - blockHeight) / 2.0f;
            break;
        case VerticalAlignment::Bottom:
            lineTop += rect.Height - blockHeight;
            break;
    }
    // A text wider than its box runs out of it; the caret stays at the box's edge.
    x = std::clamp(x, 0.0f, std::max(0.0f, rect.Width - CaretWidth));

    // From the text's space to the caret's parent's, through the canvas.
    const Vector2 top = box.TransformPoint({rect.X + x, rect.YMax() - lineTop});
    const Vector2 bottom = box.TransformPoint({rect.X + x, rect.YMax() - lineTop - lineHeight});
    RectTransform& caret = m_Caret->GetRectTransform();
    Vector2 localTop = top;
    Vector2 localBottom = bottom;
    if (GameObject* parent = m_Caret->GetGameObject().GetParent()) {
        localTop = parent->GetRectTransform().InverseTransformPoint(top);
        localBottom = parent->GetRectTransform().InverseTransformPoint(bottom);
    }
    const Rect parentRect = caret.GetParentRect();
    caret.SetAnchorMin({0.0f, 0.0f});
    caret.SetAnchorMax({0.0f, 0.0f});
    caret.SetPivot({0.0f, 1.0f});
    caret.SetLocalRotation(0.0f);
    caret.SetLocalScale({1.0f, 1.0f});
    caret.SetAnchoredPosition({localTop.X - parentRect.X, localTop.Y - parentRect.Y});
    caret.SetSizeDelta({CaretWidth, std::fabs(localTop.Y - localBottom.Y)});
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
