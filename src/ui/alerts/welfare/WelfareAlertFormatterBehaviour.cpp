/*
 * Turns the current alert level into the dialog's localized message and sends it out once, at
 * Start. GetLevel chooses whose level counts by m_Type, and GetText finds the message with exactly
 * that level.
 */
#include "ui/alerts/welfare/WelfareAlertFormatterBehaviour.h"

#include <algorithm>

namespace GameView {

void WelfareAlertFormatterBehaviour::Init(di::Optional<GameCore::WelfareDynamic> dynamic,
                                          di::Optional<WelfareAlertGroup> welfare,
                                          di::Optional<LocalizationUtils::Localization> localization) {
    m_Dynamic = std::move(dynamic);
    m_Welfare = std::move(welfare);
    m_Localization = std::move(localization);
}

std::uint32_t WelfareAlertFormatterBehaviour::GetLevel() const {
    if (!m_Welfare) {
        return 0;
    }
    switch (m_Type) {
        case Type::Health:
            return m_Welfare->Health()->CurrentLevel();
        case Type::Happiness:
            return m_Welfare->Happiness()->CurrentLevel();
        case Type::Welfare:
            return m_Welfare->CurrentLevel();
    }
    return 0;
}

std::string WelfareAlertFormatterBehaviour::GetText() const {
    const std::uint32_t level = GetLevel();
    auto it = std::find_if(m_Messages.begin(), m_Messages.end(),
                           [level](const Message& message) { return message.Level == level; });
    // Level 0 usually ends here, since a message is found only if an entry carries that very
    // level.
    if (it == m_Messages.end() || !m_Localization) {
        return std::string();
    }
    // Without the dynamic the text is still formatted, with 0 as its percentage.
    const int percents = m_Dynamic ? m_Dynamic->GetCriticalValuePercents() : 0;
    return m_Localization->Format(it->Text, {percents}).value_or(std::string());
}

void WelfareAlertFormatterBehaviour::Start() {
    m_OnTextChanged.Invoke(GetText());
}

}  // namespace GameView
