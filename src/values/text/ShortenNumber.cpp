/*
 * Joins the parts of a split number into text, appended to what the builder already holds.
 */
#include "values/text/ShortenNumber.h"

#include <string>

namespace TextUtils {

void ShortenNumber::Print(std::string& builder) const {
    if (sign == -1) {
        builder.push_back('-');  // even when every printed digit is zero
    }
    builder += std::to_string(integerPart);
    if (fractionalPart.value != 0) {
        const std::string digits = std::to_string(fractionalPart.value);
        builder.push_back('.');
        // Restores zeros lost in the integer: {4, 2} has one digit of two, giving ".04".
        if (fractionalPart.digitsCount > digits.size()) {
            builder.append(fractionalPart.digitsCount - digits.size(), '0');
        }
        builder += digits;
    }
    builder += cuttedPart.suffix;
}

}  // namespace TextUtils
