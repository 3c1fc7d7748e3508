#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "util/localization/Localization.h"
#include "util/text/FormatContext.h"

namespace ProjectConfig {

// Registers the game's formatters with the format context when created (at start-up, before any
// screen formats text): BigNumber amounts, plural nouns and durations with their localized formats.
class FormattersInstaller {
public:
    using Inject = di::Deps<TextUtils::FormatContext, LocalizationUtils::Localization>;

    static constexpr std::string_view DurationSecondsKey = "GUI/DurationSeconds";
    static constexpr std::string_view DurationMinutesKey = "GUI/DurationMinutes";
    static constexpr std::string_view DurationHoursKey = "GUI/DurationHours";
    static constexpr std::string_view DurationDaysKey = "GUI/DurationDays";
    static constexpr std::string_view DurationMonthsKey = "GUI/DurationMonths";
    static constexpr std::string_view DurationYearsKey = "GUI/DurationYears";
    static constexpr std::string_view YearsLeftFormatName = "YearsLeft";
    static constexpr std::string_view DurationYearsLeftKey = "GUI/DurationYearsLeft";

    FormattersInstaller(std::shared_ptr<TextUtils::FormatContext> formatContext,
                        std::shared_ptr<LocalizationUtils::Localization> localization);

    static void CreateFormatters(TextUtils::FormatContext& formatContext,
                                 const std::shared_ptr<const LocalizationUtils::Localization>& localization);
};

}  // namespace ProjectConfig
