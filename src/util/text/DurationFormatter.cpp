/*
 * Prints a duration in two steps: GetFormat() picks a format text, and CompositeFormat fills it
 * with the count as a PluralNoun. Formats set for a unit or a name live in two maps, where a later
 * one replaces an earlier one.
 */
#include "util/text/DurationFormatter.h"

#include "util/text/CompositeFormat.h"
#include "util/text/PluralNoun.h"

namespace TextUtils {

void DurationFormatter::SetFormat(ProjectUtils::Duration::TimeUnits units,
                                  LocalizationUtils::LocalizedString format) {
    m_Formats.insert_or_assign(units, std::move(format));
}

void DurationFormatter::SetFormat(std::string name, LocalizationUtils::LocalizedString format) {
    m_NamedFormats.insert_or_assign(std::move(name), std::move(format));
}

std::string DurationFormatter::GetFormat(std::string_view specifier,
                                         ProjectUtils::Duration::TimeUnits units) const {
    if (specifier == CountOnlySpecifier) {
        return std::string(DefaultFormat);
    }
    // A specifier that names no registered format is not an error: it falls through to the unit's
    // format and then to DefaultFormat.
    if (!specifier.empty()) {
        if (auto it = m_NamedFormats.find(specifier); it != m_NamedFormats.end()) {
            return it->second.ToString();
        }
    }
    if (auto it = m_Formats.find(units); it != m_Formats.end()) {
        return it->second.ToString();
    }
    return std::string(DefaultFormat);
}

std::string DurationFormatter::Format(std::string_view specifier, const FormatArg& arg,
                                      const IFormatProvider* provider) const {
    const ProjectUtils::Duration* duration = arg.As<ProjectUtils::Duration>();
    if (duration == nullptr) {
        return {};
    }
    // The same provider is passed on, so the PluralNoun argument goes to its custom formatter when
    // it has one.
    return CompositeFormat::Format(provider, GetFormat(specifier, duration->Units),
                                   {FormatArg(PluralNoun(duration->Value))});
}

}  // namespace TextUtils
