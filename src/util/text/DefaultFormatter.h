#pragma once

#include <string>
#include <string_view>

#include "util/text/ICustomFormatter.h"
#include "util/text/IFormatProvider.h"

namespace TextUtils {

// An argument's own text: numbers, time spans and dates with the format specifier in the provider's culture
// (the current culture without a provider), texts as they are, other values by their ToString(),
// nothing for a null argument.
class DefaultFormatter final : public ICustomFormatter {
public:
    std::string Format(std::string_view specifier, const FormatArg& arg,
                       const IFormatProvider* provider) const override;

    static std::string FormatValue(std::string_view specifier, const FormatArg& arg,
                                   const IFormatProvider* provider);
};

}  // namespace TextUtils
