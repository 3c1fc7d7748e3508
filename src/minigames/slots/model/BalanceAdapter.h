#pragma once

#include <memory>

#include "core/items/IBalance.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "minigames/slots/model/RewardConsumer.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/slots/model/SpinController.h"

namespace SlotsIntegration {

// The coins side of a spin: the stake from the balance, the reward through the slots' consumer,
// and both told to every slots handler.
class BalanceAdapter final : public SlotsView::SpinController::IBalance {
public:
    using Inject = di::Deps<GameCore::IBalance, RewardConsumer, SlotsDispatcher>;

    BalanceAdapter(di::Required<GameCore::IBalance> balance, di::Required<RewardConsumer> consumer,
                   di::Required<SlotsDispatcher> dispatcher);

    bool IsAvailable(ProjectUtils::BigNumber bet) const override { return m_Balance->IsEnough(bet); }
    void Bet(ProjectUtils::BigNumber value) override;
    void Reward(bool isWinning, SlotsView::RewardPtr reward) override;

private:
    std::shared_ptr<GameCore::IBalance> m_Balance;
    std::shared_ptr<RewardConsumer> m_Consumer;
    std::shared_ptr<SlotsDispatcher> m_Dispatcher;
};

}  // namespace SlotsIntegration
