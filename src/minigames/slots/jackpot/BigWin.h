#pragma once

#include <cstddef>
#include <vector>

#include "values/BigNumber.h"

namespace SlotsIntegration {

// The big-win pot: it grows by a share of the coins the player spends and restarts at a base value
// after each big win.
class BigWin {
public:
    // increaseMultiplier: the share of every spending; baseValues: the pot's start after 0, 1, 2, ...
    // big wins, the last one for every later number.
    BigWin(double increaseMultiplier, std::vector<ProjectUtils::BigNumber> baseValues);

    // By value times the share, rounded (halves to even).
    void Increase(ProjectUtils::BigNumber value);
    ProjectUtils::BigNumber GetBaseValue(std::size_t step) const;
    // The pot becomes the winning value and restarts at the base value of step.
    void OnWin(std::size_t step);
    void Reset(std::size_t step) { m_CurrentValue = GetBaseValue(step); }

    ProjectUtils::BigNumber GetCurrentValue() const { return m_CurrentValue; }
    void SetValue(ProjectUtils::BigNumber value) { m_CurrentValue = value; }
    ProjectUtils::BigNumber GetWinningValue() const { return m_WinningValue; }
    void ClearWinningValue() { m_WinningValue = ProjectUtils::BigNumber::Zero; }

private:
    double m_IncreaseMultiplier;
    std::vector<ProjectUtils::BigNumber> m_BaseValues;
    ProjectUtils::BigNumber m_CurrentValue;
    ProjectUtils::BigNumber m_WinningValue;
};

}  // namespace SlotsIntegration
