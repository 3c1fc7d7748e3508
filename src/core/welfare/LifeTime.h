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

// The character's age in whole years and the life energy left.
class LifeTime {
public:
    std::uint32_t Age() const { return m_Age; }
    double GetLifeEnergy() const { return m_LifeEnergy.Value(); }
    bool IsLifeOver() const { return m_LifeEnergy.Value() <= 0.0; }
    std::uint32_t YearsLeft() const { return m_LifeEnergy.Years(); }

    // Taken as given (a negative energy still reads as 0).
    void Set(std::uint32_t age, double lifeEnergy) {
        m_Age = age;
        m_LifeEnergy = LifeEnergy(lifeEnergy);
    }
    void NextYear(std::uint32_t count = 1) { m_Age += count; }

    void SubLifeEnergy(double value) { m_LifeEnergy.Sub(value); }
    void AddLifeEnergy(double value) { m_LifeEnergy.Add(value); }
    void SubYearsLeft(double years) { m_LifeEnergy.SubYears(years); }
    void AddYearsLeft(double years) { m_LifeEnergy.AddYears(years); }

private:
    std::uint32_t m_Age = 0;
    LifeEnergy m_LifeEnergy;
};

}  // namespace GameCore
