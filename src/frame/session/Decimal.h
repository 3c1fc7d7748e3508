#pragma once

#include <cstdint>
#include <string>

namespace Statistics {

// A money amount kept exactly in millionths, so that summed prices (4.99 + 0.99) stay what the
// store said; analytics services that take a decimal get its text form.
class Decimal {
public:
    static constexpr std::int64_t UnitsPerOne = 1'000'000;

    constexpr Decimal() = default;
    static Decimal FromUnits(std::int64_t units) {
        Decimal value;
        value.m_Units = units;
        return value;
    }
    // Rounded to the nearest millionth.
    static Decimal FromDouble(double value);

    std::int64_t Units() const { return m_Units; }
    double ToDouble() const { return static_cast<double>(m_Units) / UnitsPerOne; }
    // "4.99", "12", "-0.5": no trailing zeros, a point as the separator.
    std::string ToString() const;

    Decimal& operator+=(Decimal other) {
        m_Units += other.m_Units;
        return *this;
    }
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend bool operator==(Decimal, Decimal) = default;

private:
    std::int64_t m_Units = 0;
};

}  // namespace Statistics
