/*
 * Changes the coins only when the argument passes its check; a refused call leaves the value as it
 * was and reports nothing.
 */
#include "core/money/Balance.h"

namespace GameCore {

using ProjectUtils::BigNumber;

void Balance::Add(BigNumber amount) {
    if (amount > 0.0) {
        m_Value += amount;
    }
}

void Balance::Spend(BigNumber amount) {
    if (amount > 0.0 && IsEnough(amount)) {
        m_Value -= amount;
    }
}

void Balance::Set(BigNumber value) {
    if (value >= 0.0) {
        m_Value = value;
    }
}

}  // namespace GameCore
