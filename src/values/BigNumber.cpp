#include "values/BigNumber.h"

#include <cmath>
#include <limits>

namespace ProjectUtils {

int BigNumber::CompareTo(double other) const {
    const bool selfNaN = std::isnan(m_Value);
    const bool otherNaN = std::isnan(other);
    if (selfNaN || otherNaN) {
        return selfNaN == otherNaN ? 0 : (selfNaN ? -1 : 1);
    }
    if (m_Value < other) {
        return -1;
    }
    return m_Value > other ? 1 : 0;
}

BigNumber BigNumber::Abs() const {
    return BigNumber(std::fabs(m_Value));
}

BigNumber BigNumber::Round() const {
    if (!std::isfinite(m_Value)) {
        return *this;
    }
    // Independent of the floating-point rounding mode: floor, then settle the halfway case.
    const double floor = std::floor(m_Value);
    const double rest = m_Value - floor;
    double result = floor;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        result = floor + 1.0;
    }
    // -0.4 rounds to -0, as the sign of the value says
    return BigNumber(result == 0.0 ? std::copysign(0.0, m_Value) : result);
}

BigNumber BigNumber::Ceil() const {
    return BigNumber(std::ceil(m_Value));
}

double BigNumber::Log10() const {
    return std::log10(m_Value);
}

std::uint64_t BigNumber::ToUnsignedLong() const {
    // The cast is undefined outside [0, 2^64), so clamp first.
    constexpr double TwoPow64 = 18446744073709551616.0;
    if (!(m_Value > 0.0)) {
        return 0;
    }
    if (m_Value >= TwoPow64) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return static_cast<std::uint64_t>(m_Value);
}

std::size_t BigNumber::GetHashCode() const {
    if (std::isnan(m_Value)) {
        return std::hash<double>{}(std::numeric_limits<double>::quiet_NaN());
    }
    // +0.0 for -0.0 too
    return std::hash<double>{}(m_Value == 0.0 ? 0.0 : m_Value);
}

}  // namespace ProjectUtils
