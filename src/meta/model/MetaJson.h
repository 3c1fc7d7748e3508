#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/culture/Culture.h"

namespace Meta::RocketLogic {

// The text forms of the rocket's records: dates as ISO 8601 without a zone, lengths as
// "[d.]hh:mm:ss[.fffffff]". The unset date (the zero value of the countdowns) is written as the
// first day of year 1, which is how older saves store "not started".
struct MetaJson {
    static constexpr std::string_view UnsetDate = "0001-01-01T00:00:00";

    static std::string DateToText(platform::DateTime date);
    // Year 1 and unreadable texts give the unset date.
    static platform::DateTime TextToDate(std::string_view text);

    static std::string DurationToText(platform::TimeSpan span);
    // None for a text that is not a length.
    static std::optional<platform::TimeSpan> TextToDuration(std::string_view text);
};

}  // namespace Meta::RocketLogic
