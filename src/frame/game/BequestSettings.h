#pragma once

#include "values/BigNumber.h"

namespace ProjectUtils {

// What a new life inherits of the last balance: the balance times the multiplier, rounded.
class BequestSettings {
public:
    static constexpr double BequestMultiplier = 0.0;

    // A negative multiplier counts as none.
    explicit BequestSettings(double multiplier = BequestMultiplier);

    double Multiplier() const { return m_Multiplier; }
    BigNumber EvaluateBequest(BigNumber balance) const;

private:
    double m_Multiplier;
};

}  // namespace ProjectUtils
