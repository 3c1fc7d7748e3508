/*
 * Carries a spin's coins both ways, and moves them before the handlers are told.
 */
#include "minigames/slots/model/BalanceAdapter.h"

namespace SlotsIntegration {

BalanceAdapter::BalanceAdapter(di::Required<GameCore::IBalance> balance,
                               di::Required<RewardConsumer> consumer,
                               di::Required<SlotsDispatcher> dispatcher)
    : m_Balance(std::move(balance)), m_Consumer(std::move(consumer)), m_Dispatcher(std::move(dispatcher)) {}

void BalanceAdapter::Bet(ProjectUtils::BigNumber value) {
    m_Balance->Spend(value);
    m_Dispatcher->OnBet(value);
}

void BalanceAdapter::Reward(bool isWinning, SlotsView::RewardPtr reward) {
    if (reward) {
        m_Consumer->Consume(reward);
    }
    // Handlers hear of a spin without a reward too, so they must accept null; Consume gets the
    // pointer unmoved, which leaves it valid here.
    m_Dispatcher->OnReward(isWinning, reward);
}

}  // namespace SlotsIntegration
