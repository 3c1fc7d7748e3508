#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SupportSystem {

// The amounts of letters are text, read the same way on every device: "." is the decimal point
// and "," groups thousands.
struct MailNumbers {
    // White space around, a sign, thousands separators, a decimal point and an exponent.
    static std::optional<double> ReadNumber(std::string_view text);
    // Any number style, but only a whole non-negative value that fits 32 bits.
    static std::optional<std::uint32_t> ReadCount(std::string_view text);
    // The counts among the values added to the total, which stops at the largest rather than wrap.
    static std::uint32_t AddCounts(std::uint32_t total, const std::vector<std::string>& values);
    // Digits with an optional sign and white space around; 0 when it does not read.
    static std::int32_t ReadItemAmount(std::string_view text);
};

}  // namespace SupportSystem
