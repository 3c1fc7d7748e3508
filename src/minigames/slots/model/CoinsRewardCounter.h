#pragma once

#include <memory>

#include "minigames/slots/model/CombinationsRewardCounter.h"

namespace SlotsIntegration {

// The bet times the multiplier of the first combination that accepts.
class CoinsRewardCounter final : public CombinationsRewardCounter {
public:
    using CombinationsRewardCounter::CombinationsRewardCounter;
    SlotsView::RewardPtr Evaluate(ProjectUtils::BigNumber bet,
                                  const SlotsView::SpinSymbols& symbols) const override;
};

}  // namespace SlotsIntegration
