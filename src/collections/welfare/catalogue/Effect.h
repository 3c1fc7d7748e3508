#pragma once

#include <cstdint>

#include "values/RangeDictionary.h"

namespace WelfareItems {

// The welfare points a service gives by age: the value of the greatest listed age not above the
// age asked, 0 below every listed age.
class Effect {
public:
    using Values = ProjectUtils::RangeDictionary<std::uint32_t, double>;

    explicit Effect(Values values) : m_Values(std::move(values)) {}
    Effect(std::uint32_t age, double value) { m_Values.Add(age, value); }

    void Add(std::uint32_t age, double value) { m_Values.Add(age, value); }
    double GetValue(std::uint32_t age) const { return m_Values.Get(age); }

private:
    Values m_Values;
};

}  // namespace WelfareItems
