/*
 * Formats the first message whose level equals the alert's with the critical welfare percentage,
 * and gives an empty text when no message has that level.
 */
#include "ui/alerts/lifetime/LifeTimeAlertFormatterBehaviour.h"
#include "util/localization/LocalizedTextExtension.h"

namespace GameView {

std::string LifeTimeAlertFormatterBehaviour::GetText() const {
    const std::uint32_t level = GetLevel();
    for (const Message& message : m_Messages) {
        if (message.Level != level) {
            continue;
        }
        // Without a localization the raw pattern is returned, its {0} left unfilled.
        if (!m_Localization) {
            return message.Text.m_LocalizationPattern;
        }
        const int percents = m_Dynamic ? m_Dynamic->GetCriticalValuePercents() : 0;
        const TextUtils::FormatArg args[] = {TextUtils::FormatArg(percents)};
        return LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, message.Text, args);
    }
    return {};
}

}  // namespace GameView
