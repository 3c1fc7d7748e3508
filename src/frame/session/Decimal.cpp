/*
 * Converts money amounts between floating point, whole millionths and text.
 */
#include "frame/session/Decimal.h"

#include <cmath>
#include <cstdlib>

namespace Statistics {

Decimal Decimal::FromDouble(double value) {
    // Rounding absorbs the binary error of the product, so 4.99 becomes exactly 4990000.
    return FromUnits(std::llround(value * static_cast<double>(UnitsPerOne)));
}

std::string Decimal::ToString() const {
    const bool negative = m_Units < 0;
    // Adding 1 before negating keeps the lowest 64-bit value from overflowing.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(m_Units + 1)) + 1 : static_cast<std::uint64_t>(m_Units);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / UnitsPerOne);
    std::string fraction = std::to_string(magnitude % UnitsPerOne);
    // Restores leading zeros: 5 millionths become "000005", not "5".
    fraction.insert(0, 6 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += "." + fraction;
    }
    return text;
}

}  // namespace Statistics
