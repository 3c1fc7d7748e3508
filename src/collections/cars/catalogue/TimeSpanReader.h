#pragma once

#include <optional>
#include <string_view>

#include "platform/culture/Culture.h"

namespace GameCollection {

// Reads a wait in the common time-span form: whole days "d", or "hh:mm", "hh:mm:ss",
// "d.hh:mm:ss", each with an optional fraction of a second (".fffffff"). Hours stop at 23,
// minutes and seconds at 59. Anything else, a negative span included, is none.
class TimeSpanReader {
public:
    static std::optional<platform::TimeSpan> Read(std::string_view text);
};

}  // namespace GameCollection
