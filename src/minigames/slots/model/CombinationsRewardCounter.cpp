/*
 * Gives derived counters one acceptance test, which stops at the first match.
 */
#include "minigames/slots/model/CombinationsRewardCounter.h"

#include <algorithm>

namespace SlotsIntegration {

using SlotsView::RewardPtr;
using SlotsView::SpinSymbols;

bool CombinationsRewardCounter::Accept(const SpinSymbols& symbols) const {
    // An empty list accepts nothing, since any_of is false over an empty range.
    return std::any_of(m_Combinations.begin(), m_Combinations.end(),
                       [&symbols](const auto& combination) { return combination->Accept(symbols); });
}

}  // namespace SlotsIntegration
