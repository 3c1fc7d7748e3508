#pragma once

#include "minigames/slots/model/Reward.h"
#include "values/BigNumber.h"

namespace SlotsIntegration {

// One condition of the offer to double a coin win.
class IRewardModificationCondition {
public:
    virtual ~IRewardModificationCondition() = default;
    virtual bool IsModificationAvailable(ProjectUtils::BigNumber bet,
                                         const SlotsView::CoinsReward& reward) const = 0;
};

}  // namespace SlotsIntegration
