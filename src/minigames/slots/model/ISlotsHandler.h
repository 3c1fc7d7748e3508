#pragma once

#include "minigames/slots/model/Reward.h"
#include "values/BigNumber.h"

namespace SlotsIntegration {

// Told of every bet taken and every spin ended, through the slots dispatcher.
class ISlotsHandler {
public:
    virtual ~ISlotsHandler() = default;
    virtual void OnBet(ProjectUtils::BigNumber value) = 0;
    // No reward for a loss.
    virtual void OnReward(bool isWinning, const SlotsView::RewardPtr& reward) = 0;
};

}  // namespace SlotsIntegration
