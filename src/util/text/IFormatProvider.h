#pragma once

#include "platform/culture/Culture.h"
#include "util/text/ICustomFormatter.h"

namespace TextUtils {

// What formatting asks of its surroundings: the culture numbers and dates follow, and optionally
// a custom formatter that takes every argument first.
class IFormatProvider {
public:
    virtual ~IFormatProvider() = default;

    virtual const ICustomFormatter* GetCustomFormatter() const { return nullptr; }
    virtual const platform::Culture& GetCulture() const = 0;
};

}  // namespace TextUtils
