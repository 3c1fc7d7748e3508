#pragma once

#include <memory>
#include <string>

#include "core/gameover/GameOverInfo.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "util/localization/Localization.h"

namespace GameCore {

// Why the life ended, then the closing message, on two lines.
class GameOverReasonFormatter {
public:
    static constexpr const char* NoYearsLeftKey = "GUI/NoYearsLeft";
    static constexpr const char* NoHealthKey = "GUI/NoHealth";
    static constexpr const char* NoHappinessKey = "GUI/NoHappiness";
    static constexpr const char* MessageKey = "GUI/GameOverMessage";

    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;

    explicit GameOverReasonFormatter(di::Optional<LocalizationUtils::Localization> localization);

    std::string Print(const GameOverInfo& info) const;
    // The key of the reason line; empty when nothing ran out.
    static std::string GetReasonKey(const GameOverInfo& info);

private:
    // The key itself while no translation is loaded.
    std::string Translate(const std::string& key) const;

    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

}  // namespace GameCore
