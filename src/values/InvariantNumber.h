#pragma once

#include <cstdint>
#include <string_view>

namespace ProjectUtils {

// Machine-readable numbers (tables, format specifiers, versions) are read the same way on every device: never
// through the process locale. Each parser accepts surrounding white space; on failure it gives 0 and
// returns false.
class InvariantNumber {
public:
    // White space as number parsing understands it: tab, LF, VT, FF, CR and space.
    static bool IsWhiteSpace(char c);
    static std::string_view Trim(std::string_view text);

    // Decimal digits with an optional leading sign; "-0" is a valid zero.
    static bool TryParseUInt32(std::string_view text, std::uint32_t& value);
    static bool TryParseInt32(std::string_view text, std::int32_t& value);

    // Optional sign, digits with an optional "." and an optional exponent; no group separators, no
    // "inf"/"nan" words, no hexadecimal. Out-of-range values fail.
    static bool TryParseDouble(std::string_view text, double& value);

    // Checks the float shape above (after trimming) without converting; used by the decimal parser too.
    static bool IsFloatText(std::string_view trimmed);
};

}  // namespace ProjectUtils
