#pragma once

#include <string>
#include <string_view>

#include "util/text/FormatArg.h"

namespace TextUtils {

class IFormatProvider;

// Turns one argument into text for a placeholder; the format specifier is the text after ":" (empty without).
class ICustomFormatter {
public:
    virtual ~ICustomFormatter() = default;

    virtual std::string Format(std::string_view specifier, const FormatArg& arg,
                               const IFormatProvider* provider) const = 0;
};

}  // namespace TextUtils
