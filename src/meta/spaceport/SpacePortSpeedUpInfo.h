/*
 * Lets the speed-up feature read and shorten the building's timer by passing its calls on to the
 * shared SpacePort.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/speedup/ads/ISpeedUpInfo.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "meta/spaceport/SpacePort.h"

namespace SpacePortDialog {

// The building's timer as one a video or tickets shorten; the item name does not matter.
class SpacePortSpeedUpInfo final : public Ads::ISpeedUpInfo {
public:
    static constexpr Ads::RewardedVideoLocation SpacePortSpeedUp =
        static_cast<Ads::RewardedVideoLocation>(1300);

    using Inject = di::Deps<SpacePort>;
    explicit SpacePortSpeedUpInfo(di::Required<SpacePort> spacePort) : m_SpacePort(std::move(spacePort)) {}

    Ads::RewardedVideoLocation Location() const override { return SpacePortSpeedUp; }
    std::pair<platform::TimeSpan, platform::TimeSpan> GetRemainAndTotalDuration(
        const std::string&) const override {
        // The remaining time comes first, then the full length: 20 hours into a 24-hour building
        // this gives 4 h and 24 h.
        return {m_SpacePort->GetRemainTime(), m_SpacePort->GetTimerDuration()};
    }
    // A duration longer than what is left is fine: the timer ends at zero and counts as finished
    // while the clock is known.
    void SpeedUp(const std::string&, platform::TimeSpan duration) override { m_SpacePort->SpeedUp(duration); }

private:
    std::shared_ptr<SpacePort> m_SpacePort;
};

}  // namespace SpacePortDialog
