#pragma once

#include "minigames/slots/doubling/IRewardModificationCondition.h"

namespace SlotsIntegration {

// A win strictly between two multiples of the bet. Not part of the game's composition.
class BetLimitRewardModificationCondition final : public IRewardModificationCondition {
public:
    BetLimitRewardModificationCondition(double minLimit, double maxLimit);

    bool IsModificationAvailable(ProjectUtils::BigNumber bet,
                                 const SlotsView::CoinsReward& reward) const override {
        return bet * m_MinLimit < reward.Value() && reward.Value() < bet * m_MaxLimit;
    }

private:
    double m_MinLimit;
    double m_MaxLimit;
};

}  // namespace SlotsIntegration
