/*
 * Picks a locked game's message, from the most specific text to the most general.
 */
#include "minigames/hub/UnlockMessageFormatter.h"

#include <algorithm>

namespace MiniGames {

std::string UnlockMessageFormatter::TitleKey(std::string_view gameName) {
    return "GUI/" + std::string(gameName);
}

std::string UnlockMessageFormatter::GetMessage(std::string_view gameName) const {
    // For a game named X the key is "GUI/XGuardMsg". A text found here wins even when a job rule
    // exists.
    if (auto own = m_Localization->Translate(TitleKey(gameName) + "GuardMsg")) {
        return *own;
    }
    // The first rule with the game's name is used; later ones are ignored.
    const auto rule = std::find_if(m_Rules.begin(), m_Rules.end(),
                                   [gameName](const auto& info) { return info->GameName() == gameName; });
    if (rule == m_Rules.end()) {
        return m_Localization->Translate(DefaultMessageKey).value_or(std::string());
    }
    // A missing title leaves a blank in the message instead of dropping it.
    const std::string title = m_Localization->Translate(TitleKey(gameName)).value_or(std::string());
    const std::string job =
        m_Localization->Translate("ItemsTitles/" + (*rule)->JobName()).value_or(std::string());
    return m_Localization->Format(JobMessageKey, {{std::string(Game), title}, {std::string(Job), job}})
        .value_or(std::string());
}

}  // namespace MiniGames
