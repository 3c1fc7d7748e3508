#pragma once

#include <string_view>

#include "values/Duration.h"

namespace TextUtils {

// Reads a signed amount followed by d, h, m or s into a span; true when the span is above zero.
class DurationReader {
public:
    static bool Read(std::string_view text, ProjectUtils::TimeSpan& span);
};

}  // namespace TextUtils
