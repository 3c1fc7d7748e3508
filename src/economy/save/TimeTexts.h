#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/culture/Culture.h"

namespace BusinessSystem {

// The saved forms of times: a date and time as "yyyy-MM-ddTHH:mm:ss" with a fraction of up to
// seven digits when there is one, and a time span as "[-][d.]hh:mm:ss[.fffffff]".
struct TimeTexts {
    static std::string FormatDateTime(platform::DateTime value);
    static std::optional<platform::DateTime> ParseDateTime(std::string_view text);
    static std::string FormatTimeSpan(platform::TimeSpan value);
    // None past what a time span holds: eight digits of days would overflow it.
    static std::optional<platform::TimeSpan> ParseTimeSpan(std::string_view text);
    // The span in whole seconds, as countdowns show it.
    static std::string FormatWholeSeconds(platform::TimeSpan value);
};

}  // namespace BusinessSystem
