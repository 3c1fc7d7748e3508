/*
 * Turns a list of age points into a range lookup and answers each request from the character's
 * present age.
 */
#include "collections/welfare/system/WelfareTicketsCostComponent.h"

#include <utility>

#include "values/Assert.h"

namespace WelfareSystem {

WelfareTicketsCostComponent::WelfareTicketsCostComponent(std::shared_ptr<const GameCore::LifeTime> lifeTime,
                                                         const std::vector<Point>& points)
    : m_LifeTime(std::move(lifeTime)) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    for (const Point& point : points) {
        m_Values.Add(point.Age, point.Tickets);
    }
}

std::uint32_t WelfareTicketsCostComponent::GetRequiredTicketsCount(const Ads::RewardedVideoRequest&) const {
    // The request is ignored, so both locations cost the same. With 4 tickets from 25 and 5 from
    // 35, age 34 gives 4.
    return m_Values.Get(m_LifeTime->Age());
}

}  // namespace WelfareSystem
