/*
 * Picks the first exhausted resource as the reason for the end, then prints its text above the
 * closing message, with raw keys standing in for absent translations.
 */
#include "core/gameover/GameOverReasonFormatter.h"

#include <optional>
#include <string>

#include "core/gameover/GameOverInfo.h"
#include "di/Optional.h"
#include "util/localization/Localization.h"

namespace GameCore {

GameOverReasonFormatter::GameOverReasonFormatter(di::Optional<LocalizationUtils::Localization> localization)
    : m_Localization(std::move(localization)) {}

// The order decides when several ran out: with no years left and happiness at 0, the years are
// named.
std::string GameOverReasonFormatter::GetReasonKey(const GameOverInfo& info) {
    if (info.GetYearsLeft() == 0) {
        return NoYearsLeftKey;
    }
    if (info.GetHealth() == 0) {
        return NoHealthKey;
    }
    if (info.GetHappiness() == 0) {
        return NoHappinessKey;
    }
    return {};
}

std::string GameOverReasonFormatter::Print(const GameOverInfo& info) const {
    const std::string reason = GetReasonKey(info);
    // With no reason the first line stays empty, but the newline is still written.
    return (reason.empty() ? std::string() : Translate(reason)) + "\n" + Translate(MessageKey);
}

std::string GameOverReasonFormatter::Translate(const std::string& key) const {
    if (m_Localization) {
        if (std::optional<std::string> text = m_Localization->Translate(key)) {
            return *text;
        }
    }
    return key;
}

}  // namespace GameCore
