#pragma once

#include "minigames/slots/model/Reward.h"
#include "minigames/slots/model/SpinSymbols.h"
#include "values/BigNumber.h"

namespace SlotsIntegration {

// Turns the symbols its combinations accept into one kind of reward.
class IRewardCounter {
public:
    virtual ~IRewardCounter() = default;
    virtual bool Accept(const SlotsView::SpinSymbols& symbols) const = 0;
    virtual SlotsView::RewardPtr Evaluate(ProjectUtils::BigNumber bet,
                                          const SlotsView::SpinSymbols& symbols) const = 0;
};

}  // namespace SlotsIntegration
