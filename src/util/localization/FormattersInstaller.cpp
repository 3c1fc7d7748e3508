/*
 * Fills a format context with one formatter for each of three argument types: big numbers, plural
 * nouns and durations. The constructor checks its dependencies and hands them to the static
 * CreateFormatters, which can also be called directly with a context of one's own. The installer
 * keeps no state.
 */
#include "util/localization/FormattersInstaller.h"

#include "util/text/BigNumberArgFormatter.h"
#include "util/text/DurationFormatter.h"
#include "util/text/PluralNoun.h"
#include "util/text/PluralNounFormatter.h"
#include "values/Assert.h"

namespace ProjectConfig {

FormattersInstaller::FormattersInstaller(std::shared_ptr<TextUtils::FormatContext> formatContext,
                                         std::shared_ptr<LocalizationUtils::Localization> localization) {
    DebugUtils::Assert::IsNotNull(formatContext);
    DebugUtils::Assert::IsNotNull(localization);
    // Tested apart from the asserts, so a null dependency registers nothing and is not
    // dereferenced.
    if (formatContext != nullptr && localization != nullptr) {
        CreateFormatters(*formatContext, localization);
    }
}

void FormattersInstaller::CreateFormatters(
    TextUtils::FormatContext& formatContext,
    const std::shared_ptr<const LocalizationUtils::Localization>& localization) {
    using Units = ProjectUtils::Duration::TimeUnits;
    using LocalizationUtils::LocalizedString;

    // The template argument is the type of value that the formatter is registered for.
    formatContext.SetFormatter<ProjectUtils::BigNumber>(
        std::make_shared<TextUtils::BigNumberArgFormatter>(TextUtils::BigNumberFormatter::CreateDefault()));
    formatContext.SetFormatter<TextUtils::PluralNoun>(std::make_shared<TextUtils::PluralNounFormatter>());

    auto durations = std::make_shared<TextUtils::DurationFormatter>();
    // Each unit gets a localized string built from the localization and a key, not a finished
    // text. The keys are string views, which need the explicit conversion to std::string.
    durations->SetFormat(Units::Seconds, LocalizedString(localization, std::string(DurationSecondsKey)));
    durations->SetFormat(Units::Minutes, LocalizedString(localization, std::string(DurationMinutesKey)));
    durations->SetFormat(Units::Hours, LocalizedString(localization, std::string(DurationHoursKey)));
    durations->SetFormat(Units::Days, LocalizedString(localization, std::string(DurationDaysKey)));
    durations->SetFormat(Units::Months, LocalizedString(localization, std::string(DurationMonthsKey)));
    durations->SetFormat(Units::Years, LocalizedString(localization, std::string(DurationYearsKey)));
    // This format is stored under a name instead of a unit: "YearsLeft" leads to the key
    // "GUI/DurationYearsLeft".
    durations->SetFormat(std::string(YearsLeftFormatName),
                         LocalizedString(localization, std::string(DurationYearsLeftKey)));
    // Moved away here, so all formats must be set before this line.
    formatContext.SetFormatter<ProjectUtils::Duration>(std::move(durations));
}

}  // namespace ProjectConfig
