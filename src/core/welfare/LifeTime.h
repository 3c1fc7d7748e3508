#pragma once

#include <cstdint>

#include "core/welfare/LifeEnergy.h"

namespace GameCore {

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
