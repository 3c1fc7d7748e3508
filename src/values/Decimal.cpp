/*
 * Implements a decimal number held as a signed whole mantissa and a scale, the count of digits
 * after the point, so 4.99 is 499 with scale 2. Arithmetic works in 128 bits and then rounds to a
 * mantissa of at most 96 bits and a scale of at most MaxScale. Rounding is half to even except
 * when printing to a given number of digits. Results too large to fit throw std::overflow_error,
 * while parsing reports them by returning false.
 */
#include "values/Decimal.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "values/InvariantNumber.h"

namespace ProjectUtils {

namespace {

using UInt128 = unsigned __int128;
using Int128 = __int128;

// This limit has 29 digits but is below 10^29 - 1, so some 29-digit numbers do not fit.
constexpr UInt128 MaxMantissa = (UInt128{1} << 96) - 1;
constexpr int MaxPow10 = 38;  // 10^38 is the largest power of ten in 128 unsigned bits

// n must be from 0 to MaxPow10; a larger power would wrap silently.
UInt128 Pow10(int n) {
    UInt128 result = 1;
    for (int i = 0; i < n; ++i) {
        result *= 10;
    }
    return result;
}

enum class Rounding { HalfEven, HalfAwayFromZero };

// magnitude / 10^digits, rounded
UInt128 DropDigits(UInt128 magnitude, int digits, Rounding rounding) {
    if (digits <= 0) {
        return magnitude;
    }
    if (digits > MaxPow10) {
        return 0;
    }
    const UInt128 divisor = Pow10(digits);
    UInt128 quotient = magnitude / divisor;
    const UInt128 rest = magnitude % divisor;
    const UInt128 half = divisor / 2;
    // Dropping one digit of 125 leaves quotient 12 and rest 5, exactly half: half to even keeps
    // 12, away from zero gives 13.
    if (rest > half || (rest == half && (rounding == Rounding::HalfAwayFromZero || (quotient & 1) != 0))) {
        ++quotient;
    }
    return quotient;
}

UInt128 Magnitude(Int128 value) {
    return value < 0 ? UInt128(0) - UInt128(value) : UInt128(value);
}

Int128 WithSign(UInt128 magnitude, bool negative) {
    return negative ? -static_cast<Int128>(magnitude) : static_cast<Int128>(magnitude);
}

std::string DigitsOf(UInt128 value) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string Print(UInt128 magnitude, int scale, bool negative) {
    std::string digits = DigitsOf(magnitude);
    // Pads so that one digit stands before the point: magnitude 5 with scale 2 becomes 005, then
    // 0.05.
    if (static_cast<int>(digits.size()) <= scale) {
        digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
    }
    if (scale > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(scale), 1, '.');
    }
    // A value rounded to zero prints without a sign: -0.004 to two digits gives 0.00.
    if (negative && magnitude != 0) {
        digits.insert(0, 1, '-');
    }
    return digits;
}

// The value of the first `keep` digits, rounded half to even by the digits after them.
UInt128 RoundedPrefix(const std::string& digits, long keep) {
    if (keep < 0) {
        return 0;
    }
    // The caller keeps at most 29 digits, so this cannot overflow 128 bits.
    UInt128 value = 0;
    const auto count = static_cast<long>(digits.size());
    for (long i = 0; i < keep && i < count; ++i) {
        value = value * 10 + static_cast<unsigned>(digits[static_cast<std::size_t>(i)] - '0');
    }
    if (keep >= count) {
        return value;
    }
    const int first = digits[static_cast<std::size_t>(keep)] - '0';
    // Records whether anything non-zero follows the first dropped digit, which tells an exact half
    // from more than half: 125 cut to two digits gives 12, 1251 gives 13.
    bool sticky = false;
    for (long i = keep + 1; i < count; ++i) {
        sticky = sticky || digits[static_cast<std::size_t>(i)] != '0';
    }
    if (first > 5 || (first == 5 && (sticky || (value & 1) != 0))) {
        ++value;
    }
    return value;
}

}  // namespace

Decimal Decimal::Normalize(Int128 mantissa, int scale) {
    const bool negative = mantissa < 0;
    const UInt128 magnitude = Magnitude(mantissa);
    if (scale <= MaxScale && magnitude <= MaxMantissa) {
        return Decimal(mantissa, scale);
    }
    // Drop all needed digits in one step: rounding digit by digit would round twice.
    for (int drop = std::max(0, scale - MaxScale); drop <= scale; ++drop) {
        // Starts from the original magnitude on each pass and stops at the fewest dropped digits
        // that fit; once drop passes scale, the whole part itself is too large.
        const UInt128 rounded = DropDigits(magnitude, drop, Rounding::HalfEven);
        if (rounded <= MaxMantissa) {
            return Decimal(WithSign(rounded, negative), scale - drop);
        }
    }
    throw std::overflow_error("Decimal value is out of range");
}

bool Decimal::TryParse(std::string_view text, Decimal& value) {
    value = Decimal();
    text = InvariantNumber::Trim(text);
    // The scan below indexes the text without length checks, at its start and after the exponent
    // mark, so it depends on this check to refuse empty or incomplete numbers.
    if (!InvariantNumber::IsFloatText(text)) {
        return false;
    }
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;  // significant digits, leading zeros dropped
    long fractionDigits = 0;
    bool inFraction = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            inFraction = true;
            continue;
        }
        // Leading zeros count here though they are not stored: 0.05 gives digits 5 and
        // fractionDigits 2.
        if (inFraction) {
            ++fractionDigits;
        }
        if (!digits.empty() || text[i] != '0') {
            digits.push_back(text[i]);
        }
    }
    long exponent = 0;
    if (i < text.size()) {
        ++i;
        bool exponentNegative = false;
        if (text[i] == '+' || text[i] == '-') {
            exponentNegative = text[i] == '-';
            ++i;
        }
        for (; i < text.size(); ++i) {
            // past a few thousand the value is zero or out of range anyway
            exponent = std::min<long>(exponent * 10 + (text[i] - '0'), 100000);
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    // 1.5e3 gives digits 15, one fraction digit and exponent 3, so scale -2; below, two zeros are
    // appended for 1500 with scale 0.
    long scale = fractionDigits - exponent;
    // Zero keeps its written decimals up to MaxScale, so 0.00 has scale 2.
    if (digits.empty()) {
        value = Decimal(0, static_cast<int>(std::clamp<long>(scale, 0, MaxScale)));
        return true;
    }
    if (scale < 0) {
        // scale is negative, so this adds the zeros to come to the digit count. More than 29
        // digits cannot fit, and the check also keeps a huge exponent from building a huge string.
        if (static_cast<long>(digits.size()) - scale > 29) {
            return false;
        }
        digits.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }
    const auto count = static_cast<long>(digits.size());
    // Starts at the fewest dropped digits that satisfy both limits; one more goes when 29 digits
    // still exceed MaxMantissa. A tiny value such as 1e-100 ends as zero and still succeeds.
    for (long drop = std::max(0L, std::max(scale - MaxScale, count - 29)); drop <= scale; ++drop) {
        const UInt128 rounded = RoundedPrefix(digits, count - drop);
        if (rounded <= MaxMantissa) {
            value = Decimal(WithSign(rounded, negative), static_cast<int>(scale - drop));
            return true;
        }
    }
    return false;
}

Decimal Decimal::FromDouble(double value) {
    char buffer[64];
    // Writes the shortest text that reads back as the same double, so 0.1 becomes exactly 0.1
    // instead of its long binary expansion.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    Decimal result;
    if (error != std::errc{} ||
        !TryParse(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), result)) {
        throw std::overflow_error("Value is not a finite decimal number");
    }
    return result;
}

double Decimal::ToDouble() const {
    // Going through text lets from_chars pick the nearest double in one rounding, whatever the
    // locale.
    const std::string text = ToString();
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

std::string Decimal::ToString() const {
    return Print(Magnitude(m_Mantissa), m_Scale, m_Mantissa < 0);
}

std::string Decimal::ToString(int digits) const {
    digits = std::clamp(digits, 0, MaxScale);
    const UInt128 magnitude = Magnitude(m_Mantissa);
    // This rounds half away from zero, unlike Round: 2.5 prints as 3 with no decimals, while
    // Round(0) gives 2.
    if (digits < m_Scale) {
        return Print(DropDigits(magnitude, m_Scale - digits, Rounding::HalfAwayFromZero), digits,
                     m_Mantissa < 0);
    }
    std::string text = Print(magnitude, m_Scale, m_Mantissa < 0);
    if (digits > m_Scale) {
        if (m_Scale == 0) {
            text.push_back('.');
        }
        text.append(static_cast<std::size_t>(digits - m_Scale), '0');
    }
    return text;
}

Decimal Decimal::Round(int decimals) const {
    decimals = std::clamp(decimals, 0, MaxScale);
    if (m_Scale <= decimals) {
        return *this;
    }
    const UInt128 rounded = DropDigits(Magnitude(m_Mantissa), m_Scale - decimals, Rounding::HalfEven);
    return Decimal(WithSign(rounded, m_Mantissa < 0), decimals);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    // Whole parts first, then fractions brought to the same scale; nothing can overflow.
    const auto divisorA = static_cast<Int128>(Pow10(a.m_Scale));
    const auto divisorB = static_cast<Int128>(Pow10(b.m_Scale));
    // Division cuts toward zero and the rest keeps the sign, so -1.5 and -1.25 share the whole
    // part -1 and are then ordered by -0.5 and -0.25.
    const Int128 wholeA = a.m_Mantissa / divisorA;
    const Int128 wholeB = b.m_Mantissa / divisorB;
    if (wholeA != wholeB) {
        return wholeA < wholeB ? -1 : 1;
    }
    const Int128 fractionA = (a.m_Mantissa % divisorA) * static_cast<Int128>(Pow10(MaxScale - a.m_Scale));
    const Int128 fractionB = (b.m_Mantissa % divisorB) * static_cast<Int128>(Pow10(MaxScale - b.m_Scale));
    if (fractionA != fractionB) {
        return fractionA < fractionB ? -1 : 1;
    }
    return 0;
}

namespace {

// Brings both mantissas to one scale. When the larger scale would not fit, the finer operand is
// rounded to fewer digits first.
int Align(Int128& a, int scaleA, Int128& b, int scaleB) {
    constexpr UInt128 Limit = UInt128{1} << 125;  // leaves room for the sum
    while (true) {
        const int scale = std::max(scaleA, scaleB);
        const UInt128 magnitudeA = Magnitude(a);
        const UInt128 magnitudeB = Magnitude(b);
        const UInt128 factorA = Pow10(scale - scaleA);
        const UInt128 factorB = Pow10(scale - scaleB);
        // Compares by division because the multiplication could itself overflow. Once the scales
        // are equal both factors are 1 and 96-bit mantissas pass, so the loop ends.
        if (magnitudeA <= Limit / factorA && magnitudeB <= Limit / factorB) {
            a = WithSign(magnitudeA * factorA, a < 0);
            b = WithSign(magnitudeB * factorB, b < 0);
            return scale;
        }
        if (scaleA >= scaleB) {
            a = WithSign(DropDigits(magnitudeA, 1, Rounding::HalfEven), a < 0);
            --scaleA;
        } else {
            b = WithSign(DropDigits(magnitudeB, 1, Rounding::HalfEven), b < 0);
            --scaleB;
        }
    }
}

}  // namespace

Decimal operator+(const Decimal& a, const Decimal& b) {
    Decimal::Int128 left = a.m_Mantissa;
    Decimal::Int128 right = b.m_Mantissa;
    const int scale = Align(left, a.m_Scale, right, b.m_Scale);
    return Decimal::Normalize(left + right, scale);
}

Decimal operator-(const Decimal& a) {
    return Decimal(-a.m_Mantissa, a.m_Scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    const bool negative = (a.m_Mantissa < 0) != (b.m_Mantissa < 0);
    UInt128 left = Magnitude(a.m_Mantissa);
    UInt128 right = Magnitude(b.m_Mantissa);
    int scaleLeft = a.m_Scale;
    int scaleRight = b.m_Scale;
    UInt128 product = 0;
    // Beyond 38 digits the exact product does not fit: round the finer operand and try again.
    while (__builtin_mul_overflow(left, right, &product) || product > (UInt128{1} << 127)) {
        // With no fraction digits left to give up, the product is truly too large.
        if (scaleLeft == 0 && scaleRight == 0) {
            throw std::overflow_error("Decimal value is out of range");
        }
        if (scaleLeft >= scaleRight) {
            left = DropDigits(left, 1, Rounding::HalfEven);
            --scaleLeft;
        } else {
            right = DropDigits(right, 1, Rounding::HalfEven);
            --scaleRight;
        }
    }
    return Decimal::Normalize(WithSign(product, negative), scaleLeft + scaleRight);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.m_Mantissa == 0) {
        throw std::domain_error("Division of a decimal by zero");
    }
    const bool negative = (a.m_Mantissa < 0) != (b.m_Mantissa < 0);
    const UInt128 dividend = Magnitude(a.m_Mantissa);
    const UInt128 divisor = Magnitude(b.m_Mantissa);
    // Negative when b has more decimals: 1 / 0.25 divides 1 by 25 at scale -2, and two more steps
    // give quotients 0 and 4, the result at scale 0.
    int scale = a.m_Scale - b.m_Scale;
    UInt128 quotient = dividend / divisor;
    UInt128 rest = dividend % divisor;
    // Long division, one digit per step: first up to scale 0, then as far as the digits fit.
    while (scale < 0) {
        quotient = quotient * 10 + (rest * 10) / divisor;
        rest = (rest * 10) % divisor;
        ++scale;
        if (quotient > MaxMantissa) {
            throw std::overflow_error("Decimal value is out of range");
        }
    }
    while (rest != 0 && scale < Decimal::MaxScale) {
        const UInt128 next = quotient * 10 + (rest * 10) / divisor;
        // Tested before the digit is taken, so the quotient stays in range and rest still
        // describes what was cut off for the rounding below.
        if (next > MaxMantissa) {
            break;
        }
        quotient = next;
        rest = (rest * 10) % divisor;
        ++scale;
    }
    if (rest * 2 > divisor || (rest * 2 == divisor && (quotient & 1) != 0)) {
        ++quotient;
    }
    return Decimal::Normalize(WithSign(quotient, negative), scale);
}

}  // namespace ProjectUtils
