/*
 * Holds one bounded number; adding, subtracting and setting all go through Clamp, so the range
 * holds after each change.
 */
#pragma once

#include <algorithm>

namespace GameCore {

// Health or happiness, kept in 0..100.
class Welfare {
public:
    static constexpr double MaxValue = 100.0;

    double Value() const { return m_Value; }
    double Value01() const { return m_Value / MaxValue; }
    bool IsEmpty() const { return m_Value <= 0.0; }

    static double Clamp(double value) { return std::min(std::max(0.0, value), MaxValue); }

    // What passes a bound is lost: 95 plus 10 gives 100, and taking 10 off again gives 90.
    void Add(double value) { m_Value = Clamp(m_Value + value); }
    void Sub(double value) { m_Value = Clamp(m_Value - value); }
    void Set(double value) { m_Value = Clamp(value); }

private:
    double m_Value = 0.0;
};

}  // namespace GameCore
