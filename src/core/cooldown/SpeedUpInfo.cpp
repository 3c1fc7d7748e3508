/*
 * Joins the running cooldown, which holds the time left, with the duration rule, which gives an
 * item's full time.
 */
#include "core/cooldown/SpeedUpInfo.h"

#include <chrono>

#include "values/Assert.h"

namespace ItemsCooldown {

SpeedUpInfo::SpeedUpInfo(std::shared_ptr<Cooldown> cooldown, std::shared_ptr<const IDurationInfo> durations)
    : m_Cooldown(std::move(cooldown)), m_Durations(std::move(durations)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Durations);
}

std::pair<TimeSpan, TimeSpan> SpeedUpInfo::GetRemainAndTotalDuration(std::string_view itemName) const {
    // Only the total depends on itemName; the two values belong together when the caller names the
    // item that is cooling down.
    return {m_Cooldown->GetRemainTime(), std::chrono::seconds(m_Durations->GetCooldownDuration(itemName))};
}

void SpeedUpInfo::SpeedUp(std::string_view, TimeSpan duration) {
    m_Cooldown->SpeedUp(duration);
}

}  // namespace ItemsCooldown
