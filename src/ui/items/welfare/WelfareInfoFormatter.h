#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareType.h"
#include "di/Deps.h"
#include "util/localization/Localization.h"

namespace ItemsView {

class WelfareInfoFormatter {
public:
    using Inject = di::Deps<LocalizationUtils::Localization, GameCore::WelfareDynamic>;

    WelfareInfoFormatter(std::shared_ptr<const LocalizationUtils::Localization> localization,
                         std::shared_ptr<const GameCore::WelfareDynamic> dynamic);

    // "GUI/{type}Info" with the critical level in percent; none when the key is missing.
    std::optional<std::string> GetInfo(GameCore::WelfareType type) const;
    // The monthly change (per year for life time) with its sign; none when the key is missing.
    std::optional<std::string> GetDynamic(GameCore::WelfareType type, double value) const;

    // At most one decimal, rounded half away from zero, a plus sign on values of 0 and above.
    static std::string FormatSigned(double value);

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const GameCore::WelfareDynamic> m_Dynamic;
};

}  // namespace ItemsView
