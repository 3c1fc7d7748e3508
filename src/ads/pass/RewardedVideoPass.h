#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/state/Timer.h"
#include "boosters/model/BoosterManager.h"
#include "platform/culture/Culture.h"

namespace Ads {

// The booster "RewardedVideoPass" takes rewarded-video rewards without a video, one use per
// cooldown for all locations together. It goes by the device's clock, which is not guarded: set
// back, the cooldown lasts longer; set forward, it ends early. The last use is not saved.
class RewardedVideoPass {
public:
    static constexpr std::string_view BoosterName = "RewardedVideoPass";

    RewardedVideoPass(std::shared_ptr<const GameBoosters::BoosterManager> boosterManager, Clock time,
                      double cooldownDuration);

    bool IsActive() const { return m_BoosterManager->IsActive(BoosterName); }
    bool IsUnlimited() const { return m_BoosterManager->IsUnlimited(BoosterName); }

    // Groups are accepted for later; every location shares the one cooldown.
    void RegisterLocationsGroup(const std::string& groupName,
                                const std::vector<std::string>& locationsNames) {}
    std::string ResolveLocationName(const std::string& locationName) const { return locationName; }

    platform::TimeSpan GetTimeSinceLastActivation(const std::string& locationName) const;
    platform::DateTime GetLastActivationTime(const std::string& locationName) const {
        return m_ActivationTime;
    }
    // Also right at the end of the cooldown.
    bool IsAvailable(const std::string& locationName) const;
    platform::TimeSpan GetRemainCooldownTime(const std::string& locationName) const;
    void Activate(const std::string& locationName) { m_ActivationTime = m_Time(); }

private:
    std::shared_ptr<const GameBoosters::BoosterManager> m_BoosterManager;
    Clock m_Time;
    platform::TimeSpan m_CooldownDuration;
    platform::DateTime m_ActivationTime = Timer::MinDate;
};

}  // namespace Ads
