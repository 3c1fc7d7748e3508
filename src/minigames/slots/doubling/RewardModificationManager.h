#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "minigames/slots/doubling/IRewardModificationCondition.h"
#include "minigames/slots/model/SpinController.h"

namespace SlotsIntegration {

// Holds a coin win while its dialog shows and pays it once: as it is, or doubled.
class RewardModificationManager {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IRewardModificationCondition>>,
                            SlotsView::SpinController::IBalance>;

    RewardModificationManager(std::vector<std::shared_ptr<IRewardModificationCondition>> conditions,
                              di::Required<SlotsView::SpinController::IBalance> balance)
        : m_Conditions(std::move(conditions)), m_Balance(std::move(balance)) {}

    // Only for a coins reward, and only when every condition holds.
    bool IsModificationAvailable(ProjectUtils::BigNumber bet, const SlotsView::RewardPtr& reward) const;
    // Holds a coins reward, or nothing for another kind.
    void Start(const SlotsView::RewardPtr& reward);
    bool HasReward() const { return m_Reward != nullptr; }
    const std::shared_ptr<const SlotsView::CoinsReward>& Reward() const { return m_Reward; }
    std::shared_ptr<const SlotsView::CoinsReward> GetBoostedReward() const;
    void ConsumeReward();
    void ConsumeBoostedReward();
    // Pays the reward and tells every slots handler; nothing is held afterwards.
    void Activate(const SlotsView::RewardPtr& reward);

private:
    std::vector<std::shared_ptr<IRewardModificationCondition>> m_Conditions;
    std::shared_ptr<SlotsView::SpinController::IBalance> m_Balance;
    std::shared_ptr<const SlotsView::CoinsReward> m_Reward;
};

}  // namespace SlotsIntegration
