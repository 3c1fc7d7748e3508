/*
 * Prints an argument only when its exact type is BigNumber; any other, null included, gives an
 * empty text, and the provider is not used.
 */
#include "util/text/BigNumberArgFormatter.h"

namespace TextUtils {

std::string BigNumberArgFormatter::Format(std::string_view specifier, const FormatArg& arg,
                                          const IFormatProvider* provider) const {
    const ProjectUtils::BigNumber* value = arg.As<ProjectUtils::BigNumber>();
    return value != nullptr ? m_Formatter.Format(specifier, *value) : std::string();
}

}  // namespace TextUtils
