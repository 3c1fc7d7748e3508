/*
 * Fills a grade's button and passes its clicks on with the button itself as the argument. The two
 * Init forms share Describe and differ in what they do with price and time: one shows them, the
 * other hides them. Selecting and deselecting switch the glow and run a single scale tween.
 */
#include "meta/scene/GradeButton.h"

#include <chrono>

#include "engine/tween/Shortcuts.h"

namespace Meta::UI {

void GradeButton::Awake() {
    if (m_Button) {
        m_Button->OnClick.AddListener([this] { OnClickItem.Invoke(this); });
    }
}

// Takes each unit by division and remainder, then joins those above zero with spaces. For 93784 s:
// 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds, giving "2h 3m 4s".
std::string GradeButton::CooldownText(platform::TimeSpan cooldown) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(cooldown).count();
    const long long parts[] = {seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
    const char letters[] = {'h', 'm', 's'};
    std::string text;
    for (int i = 0; i < 3; ++i) {
        if (parts[i] > 0) {
            if (!text.empty()) {
                text += ' ';
            }
            text += std::to_string(parts[i]) + letters[i];
        }
    }
    return text;
}

void GradeButton::Describe(std::string key, std::string name, std::string icon) {
    m_Key = std::move(key);
    m_Name = std::move(name);
    if (m_TitleText) {
        m_TitleText->SetText(m_Name);
    }
    if (m_ElementIcon) {
        m_ElementIcon->SetSprite(std::move(icon));
    }
}

void GradeButton::Init(std::string key, std::string name, std::string icon, std::int32_t cost,
                       platform::TimeSpan cooldown, engine::Rgba colour) {
    Describe(std::move(key), std::move(name), std::move(icon));
    if (m_CostText) {
        // Switched on explicitly because the Init without a price may have hidden it earlier on
        // the same button.
        m_CostText->GetGameObject().SetActive(true);
        m_CostText->SetText(std::to_string(cost));
        m_CostText->SetColour(colour);
    }
    if (m_CurrencyIcon) {
        m_CurrencyIcon->GetGameObject().SetActive(true);
    }
    if (m_TimeText) {
        const bool hasTime = cooldown > platform::TimeSpan::zero();
        m_TimeText->GetGameObject().SetActive(hasTime);
        m_TimeText->SetText(hasTime ? CooldownText(cooldown) : std::string());
    }
}

void GradeButton::Init(std::string key, std::string name, std::string icon) {
    Describe(std::move(key), std::move(name), std::move(icon));
    for (engine::Component* part :
         {static_cast<engine::Component*>(m_CostText), static_cast<engine::Component*>(m_CurrencyIcon),
          static_cast<engine::Component*>(m_TimeText)}) {
        if (part) {
            part->GetGameObject().SetActive(false);
        }
    }
    // The text is emptied as well as hidden, since Cooldown() reads it whether or not it is
    // visible.
    if (m_TimeText) {
        m_TimeText->SetText({});
    }
}

std::string GradeButton::Cooldown() const {
    return m_TimeText ? m_TimeText->GetText() : std::string();
}

void GradeButton::Scale(float to) {
    // A quick select and deselect would otherwise leave two tweens pulling at the scale.
    m_Scale.Kill();
    m_Scale = engine::tween::ScaleTo(GetRectTransform(), to, ScaleSeconds);
}

void GradeButton::SelectButton() {
    m_IsSelected = true;
    if (m_Glow) {
        m_Glow->SetActive(true);
    }
    Scale(SelectedScale);
}

void GradeButton::DeselectButton() {
    m_IsSelected = false;
    if (m_Glow) {
        m_Glow->SetActive(false);
    }
    Scale(1.0f);
}

}  // namespace Meta::UI
