#pragma once

#include <memory>
#include <vector>

#include "minigames/slots/model/IRewardCounter.h"
#include "minigames/slots/model/SpinController.h"

namespace SlotsIntegration {

// What a spin pays: the first of its counters, in list order, that accepts the symbols.
class RewardCounter final : public SlotsView::SpinController::IReward {
public:
    RewardCounter() = default;
    explicit RewardCounter(std::vector<std::shared_ptr<const IRewardCounter>> counters);

    void AddRewardCounter(std::shared_ptr<const IRewardCounter> counter);

    bool IsWinning(const SlotsView::SpinSymbols& symbols) const override;
    SlotsView::RewardPtr Evaluate(ProjectUtils::BigNumber bet,
                                  const SlotsView::SpinSymbols& symbols) const override;

private:
    std::vector<std::shared_ptr<const IRewardCounter>> m_Counters;
};

}  // namespace SlotsIntegration
