#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/culture/Culture.h"

namespace Kelvashor::Scripts::Extensions::Types {

struct DateTimeExtension {
    // Year 1, January 1, 00:00:00: what an empty or unreadable text reads as.
    static constexpr platform::DateTime MinDate{
        std::chrono::local_days{std::chrono::year{1} / std::chrono::January / 1}.time_since_epoch()};

    // "MM/dd/yyyy HH:mm:ss", no time zone; fractions of a second are dropped.
    static std::string DateToString(platform::DateTime dateTime);
    // Reads what DateToString writes (one-digit month, day and hour also); MinDate otherwise.
    static platform::DateTime StringToDate(std::string_view dateString);
};

}  // namespace Kelvashor::Scripts::Extensions::Types
