#pragma once

#include <memory>
#include <string>
#include <utility>

#include "collections/cars/upgrade/CarCooldown.h"
#include "core/speedup/ads/ISpeedUpInfo.h"
#include "di/Deps.h"

namespace GameCollection {

// The running car upgrade as the video and tickets speed-up see it; after a speed-up the full
// length is what was left.
class CarCooldownSpeedUp final : public Ads::ISpeedUpInfo {
public:
    using Inject = di::Deps<CarCooldown>;
    explicit CarCooldownSpeedUp(std::shared_ptr<CarCooldown> cooldown);

    Ads::RewardedVideoLocation Location() const override {
        return Ads::RewardedVideoLocation::CarCooldownSpeedUp;
    }
    std::pair<platform::TimeSpan, platform::TimeSpan> GetRemainAndTotalDuration(
        const std::string&) const override {
        return {m_Cooldown->GetRemainingTime(), m_Cooldown->Period()};
    }
    void SpeedUp(const std::string&, platform::TimeSpan duration) override { m_Cooldown->SpeedUp(duration); }

private:
    std::shared_ptr<CarCooldown> m_Cooldown;
};

}  // namespace GameCollection
