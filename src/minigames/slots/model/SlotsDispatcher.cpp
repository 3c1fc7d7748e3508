/*
 * Passes bets and spin results on to a list filled at construction and extended later through raw
 * pointers.
 */
#include "minigames/slots/model/SlotsDispatcher.h"

#include "values/Assert.h"

namespace SlotsIntegration {

SlotsDispatcher::SlotsDispatcher(std::vector<std::shared_ptr<ISlotsHandler>> handlers) {
    for (auto& handler : handlers) {
        m_Handlers.Add(std::move(handler));
    }
}

void SlotsDispatcher::AddHandler(ISlotsHandler* handler) {
    DebugUtils::Assert::IsTrue(handler != nullptr);
    // The raw pointer carries no ownership, so the caller must keep the handler alive until it is
    // removed.
    m_Handlers.Add(handler);
}

void SlotsDispatcher::OnBet(ProjectUtils::BigNumber value) {
    m_Handlers.ForEach([value](ISlotsHandler& handler) { handler.OnBet(value); });
}

void SlotsDispatcher::OnReward(bool isWinning, const SlotsView::RewardPtr& reward) {
    // Handlers are given the same reward object, which is null after a loss.
    m_Handlers.ForEach([isWinning, &reward](ISlotsHandler& handler) { handler.OnReward(isWinning, reward); });
}

}  // namespace SlotsIntegration
