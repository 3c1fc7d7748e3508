#pragma once

#include <string>

#include "util/text/IFormatProvider.h"

namespace TextUtils {

// Turns any value into the text the player sees.
class IFormatContext : public IFormatProvider {
public:
    virtual std::string Format(const FormatArg& arg) const = 0;
};

}  // namespace TextUtils
