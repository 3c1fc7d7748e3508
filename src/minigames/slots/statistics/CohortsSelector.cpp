/*
 * Sorts the reporting levels once, then finds by binary search the two levels around a coin win
 * and joins them into a name.
 */
#include "minigames/slots/statistics/CohortsSelector.h"

#include <algorithm>

#include "util/text/CompositeFormat.h"
#include "values/Assert.h"

namespace SlotsIntegration {

using ProjectUtils::BigNumber;

CohortsSelector::CohortsSelector(std::shared_ptr<const TextUtils::IFormatContext> formatContext,
                                 std::vector<BigNumber> levels)
    : m_FormatContext(std::move(formatContext)), m_Levels(std::move(levels)) {
    DebugUtils::Assert::IsFalse(m_Levels.empty());
    // The levels may come in any order, but upper_bound needs them ascending.
    std::sort(m_Levels.begin(), m_Levels.end());
}

std::optional<std::string> CohortsSelector::GetCohort(const SlotsView::RewardPtr& reward) const {
    if (const auto* coins = dynamic_cast<const SlotsView::CoinsReward*>(reward.get())) {
        return GetCohort(coins->Value());
    }
    return std::nullopt;
}

std::optional<std::string> CohortsSelector::GetCohort(BigNumber value) const {
    if (m_Levels.empty()) {
        return std::nullopt;
    }
    // Finds the first level strictly above the value, so a win equal to a level opens the next
    // class: with 100K, 500K and 2M, 500000 gives "500K_2M" and 499999 gives "100K_500K".
    const auto above = std::upper_bound(m_Levels.begin(), m_Levels.end(), value);
    if (above == m_Levels.end()) {
        return TextUtils::CompositeFormat::Format(m_FormatContext.get(), "{0}_INF", {m_Levels.back()});
    }
    if (above == m_Levels.begin()) {
        return std::nullopt;
    }
    return TextUtils::CompositeFormat::Format(m_FormatContext.get(), "{0}_{1}", {*(above - 1), *above});
}

}  // namespace SlotsIntegration
