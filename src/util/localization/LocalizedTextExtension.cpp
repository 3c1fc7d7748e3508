/*
 * Offers translation and formatting of a LocalizedText as free-standing calls that keep no state.
 * Each Format first resolves the text through the given localization, then fills it using that
 * localization's format provider.
 */
#include "util/localization/LocalizedTextExtension.h"

#include <span>
#include <string>

#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/text/CompositeFormat.h"

namespace LocalizationUtils {

std::string LocalizedTextExtension::Translate(const Localization& localization, const LocalizedText& text) {
    return text.ToString(localization);
}

// Placeholders are numbered here: "{0} left" with the argument 2 gives "2 left".
std::string LocalizedTextExtension::Format(const Localization& localization, const LocalizedText& text,
                                           std::span<const TextUtils::FormatArg> args) {
    return TextUtils::CompositeFormat::Format(&localization.GetFormatProvider(), text.ToString(localization),
                                              args);
}

// Placeholders are matched by name, so the order of the arguments does not have to follow the
// text.
std::string LocalizedTextExtension::Format(const Localization& localization, const LocalizedText& text,
                                           std::span<const TextUtils::NamedArg> args) {
    return TextUtils::NamedArgsFormatter::Format(&localization.GetFormatProvider(),
                                                 text.ToString(localization), args);
}

// The values come from a callback, for callers that would rather answer by name than build a list.
std::string LocalizedTextExtension::Format(const Localization& localization, const LocalizedText& text,
                                           const TextUtils::NamedArgsFormatter::Resolver& args) {
    return TextUtils::NamedArgsFormatter::Format(&localization.GetFormatProvider(),
                                                 text.ToString(localization), args);
}

}  // namespace LocalizationUtils
