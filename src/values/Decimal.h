#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ProjectUtils {

// Exact base-10 number for prices and money totals: up to 29 significant digits and 28 digits
// after the point, kept with the scale it was written in ("1.50" stays 1.50). Arithmetic rounds
// half to even when a result needs more digits than fit and throws std::overflow_error when the
// whole part does not fit; division by zero throws std::domain_error.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    template <std::integral T>
    constexpr explicit Decimal(T value) : m_Mantissa(static_cast<Int128>(value)) {}

    // Invariant text: optional sign, digits, optional "." and exponent, surrounding white space.
    // Extra fraction digits are rounded; a whole part that does not fit fails. Gives 0 on failure.
    static bool TryParse(std::string_view text, Decimal& value);
    // The shortest text that reads back as the double; throws std::overflow_error for NaN, the
    // infinities and values beyond the range.
    static Decimal FromDouble(double value);

    double ToDouble() const;
    // Every digit of the scale: 1.50, -0.001, 12.
    std::string ToString() const;
    // Exactly `digits` digits after the point, halves away from zero (the "0.00" style of format).
    std::string ToString(int digits) const;

    // To at most `decimals` digits after the point, halves to even.
    Decimal Round(int decimals = 0) const;
    int Scale() const { return m_Scale; }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    // By value: 1.5 equals 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    using Int128 = __int128;

    constexpr Decimal(Int128 mantissa, int scale)
        : m_Mantissa(mantissa), m_Scale(static_cast<std::uint8_t>(scale)) {}
    static int Compare(const Decimal& a, const Decimal& b);
    // Rounds away digits until the mantissa and scale are in range.
    static Decimal Normalize(Int128 mantissa, int scale);

    Int128 m_Mantissa = 0;
    std::uint8_t m_Scale = 0;
};

template <typename Json>
void to_json(Json& json, const Decimal& value) {
    json = value.ToDouble();
}

template <typename Json>
void from_json(const Json& json, Decimal& value) {
    value = Decimal::FromDouble(json.template get<double>());
}

}  // namespace ProjectUtils
