/*
 * Prices the life-time videos in tickets by the age the life time reports.
 */
#include "ui/alerts/lifetime/LifeTimeTicketsCostComponent.h"

#include "values/Assert.h"

namespace GameView {

LifeTimeTicketsCostComponent::LifeTimeTicketsCostComponent(std::shared_ptr<const GameCore::LifeTime> lifeTime,
                                                           LifeTimeTicketsCostSettings settings)
    : m_LifeTime(std::move(lifeTime)), m_Settings(settings) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    // The period divides in GetCost, so it must not be zero; the start cost and start age are held
    // to the same rule.
    DebugUtils::Assert::IsTrue(m_Settings.StartCost != 0 && m_Settings.CostIncreaseStartAge != 0 &&
                               m_Settings.CostIncreasePeriod != 0);
}

// The request plays no part: the age alone decides.
std::uint32_t LifeTimeTicketsCostComponent::GetRequiredTicketsCount(const Ads::RewardedVideoRequest&) const {
    return m_Settings.GetCost(m_LifeTime->Age());
}

}  // namespace GameView
