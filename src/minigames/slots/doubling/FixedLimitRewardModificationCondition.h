/*
 * Lets a coin win through when it lies strictly between two fixed amounts, whatever the bet.
 */
#pragma once

#include "minigames/slots/doubling/IRewardModificationCondition.h"

namespace SlotsIntegration {

// A win strictly between the two limits.
class FixedLimitRewardModificationCondition final : public IRewardModificationCondition {
public:
    FixedLimitRewardModificationCondition(ProjectUtils::BigNumber minLimit, ProjectUtils::BigNumber maxLimit);

    bool IsModificationAvailable(ProjectUtils::BigNumber,
                                 const SlotsView::CoinsReward& reward) const override {
        // Both ends are refused: with limits 0 and 10000 a win of 9999 passes, while 0 and 10000
        // do not.
        return m_MinLimit < reward.Value() && reward.Value() < m_MaxLimit;
    }

private:
    ProjectUtils::BigNumber m_MinLimit;
    ProjectUtils::BigNumber m_MaxLimit;
};

}  // namespace SlotsIntegration
