/*
 * Asks a list of counters in turn whether they accept the symbols. The first to accept decides the
 * reward, so list order sets the priority where two overlap.
 */
#include "minigames/slots/model/RewardCounter.h"

#include <algorithm>

#include "values/Assert.h"

namespace SlotsIntegration {

RewardCounter::RewardCounter(std::vector<std::shared_ptr<const IRewardCounter>> counters) {
    for (auto& counter : counters) {
        AddRewardCounter(std::move(counter));
    }
}

void RewardCounter::AddRewardCounter(std::shared_ptr<const IRewardCounter> counter) {
    DebugUtils::Assert::IsTrue(counter != nullptr);
    // Keeps a null out of the list, because the searches below dereference each entry without a
    // check.
    if (counter) {
        m_Counters.push_back(std::move(counter));
    }
}

bool RewardCounter::IsWinning(const SlotsView::SpinSymbols& symbols) const {
    return std::any_of(m_Counters.begin(), m_Counters.end(),
                       [&symbols](const auto& counter) { return counter->Accept(symbols); });
}

SlotsView::RewardPtr RewardCounter::Evaluate(ProjectUtils::BigNumber bet,
                                             const SlotsView::SpinSymbols& symbols) const {
    for (const auto& counter : m_Counters) {
        if (counter->Accept(symbols)) {
            // Later counters are not asked, so one spin pays at most one reward.
            return counter->Evaluate(bet, symbols);
        }
    }
    return nullptr;
}

}  // namespace SlotsIntegration
