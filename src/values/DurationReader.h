#pragma once

#include <string_view>

#include "values/Duration.h"
#include "values/text/DurationReader.h"

namespace ProjectUtils {

// Reads the compact form of the store table's reward columns: "unlim", or an amount with one of the
// suffixes s, m, h, d, M (months), y. Anything unreadable is Zero.
class DurationReader {
public:
    static Duration Read(std::string_view text);
};

}  // namespace ProjectUtils
