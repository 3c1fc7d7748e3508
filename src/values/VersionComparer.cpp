#include "values/VersionComparer.h"

#include <cstdint>
#include <string_view>

namespace ProjectUtils {

namespace {

// The value of the part starting at `position`, moving `position` past it and its dot. Built as
// value * 10 + digit with 32-bit wrap-around, so odd characters give odd values but never fail.
std::int32_t ReadPart(std::string_view version, std::size_t& position) {
    std::uint32_t value = 0;
    while (position < version.size() && version[position] != '.') {
        value = value * 10u + static_cast<std::uint32_t>(static_cast<std::int32_t>(version[position]) - '0');
        ++position;
    }
    if (position < version.size()) {
        ++position;  // the dot
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

int VersionComparer::Compare(std::string_view version0, std::string_view version1) {
    std::size_t position0 = 0;
    std::size_t position1 = 0;
    // A trailing dot still opens an empty part, which counts as 0 like a missing one.
    while (position0 < version0.size() || position1 < version1.size()) {
        const std::int32_t part0 = ReadPart(version0, position0);
        const std::int32_t part1 = ReadPart(version1, position1);
        if (part0 != part1) {
            return part0 > part1 ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace ProjectUtils
