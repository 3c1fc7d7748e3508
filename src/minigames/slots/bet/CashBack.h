#pragma once

#include "values/BigNumber.h"

namespace SlotsIntegration {

// The coins the lost bets put aside while the slot screen is open; never saved.
class CashBack {
public:
    ProjectUtils::BigNumber Value() const { return m_Value; }
    // Only a value above 0.
    void Add(ProjectUtils::BigNumber value) {
        if (value > ProjectUtils::BigNumber::Zero) {
            m_Value += value;
        }
    }
    void Clear() { m_Value = ProjectUtils::BigNumber::Zero; }

private:
    ProjectUtils::BigNumber m_Value;
};

}  // namespace SlotsIntegration
