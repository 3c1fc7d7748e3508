#pragma once

#include <cmath>
#include <cstdint>

namespace GameCore {

// Months of life left; never below 0, no upper bound.
class LifeEnergy {
public:
    static constexpr std::uint32_t MonthCountInYear = 12;
    static constexpr std::uint32_t DaysCountInMonth = 30;

    LifeEnergy() = default;
    explicit LifeEnergy(double value) : m_Value(value < 0.0 ? 0.0 : value) {}

    double Value() const { return m_Value; }
    std::uint32_t Years() const { return ToYears(m_Value); }

    // Whole years, rounded up: half a month left still counts as a year.
    static std::uint32_t ToYears(double energy) {
        return energy <= 0.0 ? 0u : static_cast<std::uint32_t>(std::ceil(energy / MonthCountInYear));
    }
    static double FromYears(double years) { return years * MonthCountInYear; }
    static double ToEnergy(double years) { return FromYears(years); }

    // Both stop at 0; a negative value in Add lowers the energy.
    void Add(double value) { Store(m_Value + value); }
    void Sub(double value) { Store(m_Value - value); }
    void AddYears(double years) { Add(FromYears(years)); }
    void SubYears(double years) { Sub(FromYears(years)); }

private:
    void Store(double value) { m_Value = value < 0.0 ? 0.0 : value; }

    double m_Value = 0.0;
};

}  // namespace GameCore
