#include "values/text/MagnitudeShortener.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "values/text/BigNumberShortener.h"
#include "values/text/INumberShorteningModel.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

namespace {

// A finite non-negative double as the shortest decimal that reads back as it: digits d1 d2 ... dn
// and the power of ten of d1. Shortening works on these digits, not on double arithmetic, so a value
// shows the digits it was written with: 0.29 stays 0.29 (not 0.28), 10^27 is 1ae (not 0.99ae) and
// 10^15 - 1 has 15 integer digits (log10 would round it up to 16).
struct DecimalDigits {
    char Digits[32];
    int Count = 0;
    int Exponent = 0;
};

DecimalDigits ToDecimalDigits(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    DecimalDigits digits;
    const char* at = buffer;
    for (; at < result.ptr && *at != 'e'; ++at) {
        if (*at != '.') {
            digits.Digits[digits.Count++] = *at;
        }
    }
    // "e+14", "e-03"
    bool negative = false;
    if (at < result.ptr) {
        ++at;
        negative = at < result.ptr && *at == '-';
        if (at < result.ptr && (*at == '-' || *at == '+')) {
            ++at;
        }
    }
    for (; at < result.ptr; ++at) {
        digits.Exponent = digits.Exponent * 10 + (*at - '0');
    }
    if (negative) {
        digits.Exponent = -digits.Exponent;
    }
    return digits;
}

std::uint64_t UInt64Pow10(std::uint32_t n) {
    std::uint64_t result = 1;
    for (std::uint32_t i = 0; i < n; ++i) {
        result *= 10;
    }
    return result;
}

// The digits times 10^shift, truncated; saturates past 19 digits.
std::uint64_t Shift(const DecimalDigits& digits, int shift) {
    const int kept = digits.Count + shift;
    if (kept <= 0) {
        return 0;
    }
    if (kept > 19) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    std::uint64_t result = 0;
    for (int i = 0; i < kept; ++i) {
        result = result * 10 + static_cast<std::uint64_t>(i < digits.Count ? digits.Digits[i] - '0' : 0);
    }
    return result;
}

}  // namespace

void MagnitudeShortener::Shorten(const INumberShorteningModel& model, double value, std::uint32_t digits,
                                 std::optional<std::uint32_t> maxUncutPower, ShortenNumber& result) {
    digits = std::min(digits, BigNumberShortener::MaxDigitsAfterPoint);
    if (!std::isfinite(value)) {
        return;
    }
    const DecimalDigits decimal = ToDecimalDigits(std::fabs(value));  // -0 too
    if (value > 1.0) {
        const auto power = static_cast<std::uint32_t>(decimal.Exponent);
        if (!maxUncutPower || power > *maxUncutPower) {
            result.cuttedPart = model.Shorten(power);
        }
    }
    // value * 10^(digits - cut), truncated
    const std::uint64_t scaled =
        Shift(decimal, decimal.Exponent - (decimal.Count - 1) + static_cast<int>(digits) -
                           static_cast<int>(std::min<std::uint32_t>(result.cuttedPart.digitsCount, 1000)));
    const std::uint64_t divisor = UInt64Pow10(digits);
    result.integerPart = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(scaled / divisor, std::numeric_limits<std::uint32_t>::max()));
    std::uint64_t fraction = scaled % divisor;
    std::uint32_t fractionDigits = fraction == 0 ? 0 : digits;
    while (fraction != 0 && fraction % 10 == 0) {
        fraction /= 10;
        --fractionDigits;
    }
    result.fractionalPart = {static_cast<std::uint32_t>(fraction), fractionDigits};
}

std::optional<std::string> MagnitudeShortener::PrintNonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return std::nullopt;
}

}  // namespace TextUtils
