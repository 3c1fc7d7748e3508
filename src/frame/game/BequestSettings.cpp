/*
 * Scales a balance by a multiplier that is kept at zero or above.
 */
#include "frame/game/BequestSettings.h"

#include "values/Assert.h"

namespace ProjectUtils {

// NaN fails the comparison too, so it is stored as 0.
BequestSettings::BequestSettings(double multiplier) : m_Multiplier(multiplier >= 0.0 ? multiplier : 0.0) {
    DebugUtils::Assert::IsTrue(multiplier >= 0.0);
}

BigNumber BequestSettings::EvaluateBequest(BigNumber balance) const {
    return (balance * m_Multiplier).Round();
}

}  // namespace ProjectUtils
