#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "minigames/hub/UnlockByJobLevelInfo.h"
#include "util/localization/Localization.h"

namespace MiniGames {

// What a locked game's hint says: the game's own text when it has one, else the job text with the
// game's and the job's titles, else the default text for a game no rule opens.
class UnlockMessageFormatter {
public:
    static constexpr std::string_view Game = "Game";
    static constexpr std::string_view Job = "Job";
    static constexpr std::string_view JobMessageKey = "GUI/JobUnlockGuardMsg";
    static constexpr std::string_view DefaultMessageKey = "GUI/DefaultGuardMsg";

    using Inject =
        di::Deps<LocalizationUtils::Localization, std::vector<std::shared_ptr<UnlockByJobLevelInfo>>>;

    UnlockMessageFormatter(di::Required<const LocalizationUtils::Localization> localization,
                           std::vector<std::shared_ptr<UnlockByJobLevelInfo>> rules)
        : m_Localization(std::move(localization)), m_Rules(std::move(rules)) {}

    // Empty when even the fallback has no text.
    std::string GetMessage(std::string_view gameName) const;

    // "GUI/" + the game's name: its title.
    static std::string TitleKey(std::string_view gameName);

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::vector<std::shared_ptr<UnlockByJobLevelInfo>> m_Rules;
};

}  // namespace MiniGames
