/*
 * Turns a reward granted at the TimeSpeedUp location into a SetSpeed call on the shared manager.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/SpeedUpManager.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"

namespace GameView {

// A video watched (or paid in tickets) at the speed-up offer switches to ten-times speed.
class RewardedVideoGameSpeedUpRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<SpeedUpManager>;

    explicit RewardedVideoGameSpeedUpRewardActivator(std::shared_ptr<SpeedUpManager> manager);

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::TimeSpeedUp};
    }
    // The location, the item and the tickets flag are ignored, so a video and a ticket payment
    // have the same effect. SetSpeed can refuse without a report, and the caller learns nothing of
    // it.
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override {
        m_Manager->SetSpeed(GameSpeed::First);
    }

private:
    std::shared_ptr<SpeedUpManager> m_Manager;
};

}  // namespace GameView
