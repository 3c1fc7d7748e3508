#pragma once

#include <cstdint>
#include <string>

namespace TextUtils {

// A number split for printing: integer part, truncated fraction and the suffix of what was cut off.
struct ShortenNumber {
    // Digits after the point, without trailing zeros: 0.04 is {4, 2}, 0.3 is {3, 1}, none is {0, 0}.
    struct FractionalPart {
        std::uint32_t value = 0;
        std::uint32_t digitsCount = 0;
    };
    // The power of ten removed from the number and its suffix (empty when nothing was cut).
    struct CuttedPart {
        std::uint32_t digitsCount = 0;
        std::string suffix;
    };

    std::int32_t sign = 1;
    std::uint32_t integerPart = 0;
    FractionalPart fractionalPart;
    CuttedPart cuttedPart;

    // Appends "-", the integer digits, "." and the fraction when it is not zero, then the suffix.
    // Always "." and no group separators, whatever the language.
    void Print(std::string& builder) const;
    std::string ToString() const {
        std::string text;
        Print(text);
        return text;
    }
};

}  // namespace TextUtils
