#pragma once

#include <map>
#include <string>
#include <string_view>

#include "util/localization/LocalizedString.h"
#include "util/text/ICustomFormatter.h"
#include "util/text/IFormatProvider.h"
#include "values/Duration.h"

namespace TextUtils {

// Prints a Duration through a localized format of its unit ("GUI/DurationDays" = "{0: day, days}"),
// filled with the count as a PluralNoun. The format specifier "D" prints the bare count; a format specifier naming a
// registered format ("YearsLeft") uses that one. Unlimited durations are the caller's to print.
class DurationFormatter final : public ICustomFormatter {
public:
    static constexpr std::string_view DefaultFormat = "{0}";
    static constexpr std::string_view CountOnlySpecifier = "D";

    void SetFormat(ProjectUtils::Duration::TimeUnits units, LocalizationUtils::LocalizedString format);
    void SetFormat(std::string name, LocalizationUtils::LocalizedString format);

    std::string Format(std::string_view specifier, const FormatArg& arg,
                       const IFormatProvider* provider) const override;

    // The format text for a format specifier and a unit (a missing translation gives its key).
    std::string GetFormat(std::string_view specifier, ProjectUtils::Duration::TimeUnits units) const;

private:
    std::map<ProjectUtils::Duration::TimeUnits, LocalizationUtils::LocalizedString> m_Formats;
    std::map<std::string, LocalizationUtils::LocalizedString, std::less<>> m_NamedFormats;
};

}  // namespace TextUtils
