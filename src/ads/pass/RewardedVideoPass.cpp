/*
 * Works out the cooldown from the clock and the one stored time of the last use. Availability and
 * remaining time both start from the same elapsed time, so at one clock reading nothing remains
 * exactly when a use is available.
 */
#include "ads/pass/RewardedVideoPass.h"

#include <chrono>
#include <utility>

#include "values/Assert.h"

namespace Ads {

RewardedVideoPass::RewardedVideoPass(std::shared_ptr<const GameBoosters::BoosterManager> boosterManager,
                                     Clock time, double cooldownDuration)
    : m_BoosterManager(std::move(boosterManager)),
      m_Time(std::move(time)),
      m_CooldownDuration(
          std::chrono::duration_cast<platform::TimeSpan>(std::chrono::duration<double>(cooldownDuration))) {
    // The member is checked because the parameter has been moved from and is null by now.
    DebugUtils::Assert::IsNotNull(m_BoosterManager);
    DebugUtils::Assert::IsTrue(cooldownDuration > 0.0);
}

platform::TimeSpan RewardedVideoPass::GetTimeSinceLastActivation(const std::string&) const {
    return m_Time() - m_ActivationTime;
}

bool RewardedVideoPass::IsAvailable(const std::string& locationName) const {
    return GetTimeSinceLastActivation(locationName) >= m_CooldownDuration;
}

platform::TimeSpan RewardedVideoPass::GetRemainCooldownTime(const std::string& locationName) const {
    const platform::TimeSpan elapsed = GetTimeSinceLastActivation(locationName);
    // With a cooldown of 30 s, 10 s elapsed leave 20 s.
    return elapsed < m_CooldownDuration ? m_CooldownDuration - elapsed : platform::TimeSpan::zero();
}

}  // namespace Ads
