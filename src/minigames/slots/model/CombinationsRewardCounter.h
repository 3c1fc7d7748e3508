/*
 * Holds the combinations and the acceptance test for counters that differ in how they evaluate a
 * reward.
 */
#pragma once

#include <memory>

#include "minigames/slots/model/IRewardCounter.h"
#include "minigames/slots/model/SlotsCombinations.h"

namespace SlotsIntegration {

// Accepts what any of its combinations accepts.
class CombinationsRewardCounter : public IRewardCounter {
public:
    explicit CombinationsRewardCounter(Combinations combinations) : m_Combinations(std::move(combinations)) {}
    bool Accept(const SlotsView::SpinSymbols& symbols) const override;

protected:
    const Combinations& GetCombinations() const { return m_Combinations; }

private:
    // Derived classes get const access only, so they cannot reorder a list whose order may decide
    // the match.
    Combinations m_Combinations;
};

}  // namespace SlotsIntegration
