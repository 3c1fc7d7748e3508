#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "minigames/slots/SlotsVideoLocations.h"
#include "minigames/slots/guarantee/IGuaranteeWinningActivator.h"
#include "minigames/slots/guarantee/IGuaranteeWinningLocker.h"

namespace SlotsIntegration {

// The guaranteed spins bought with a video or their tickets. The player has paid, so the spins are
// queued whatever the lock says; a charge is used when one is left.
class GuaranteeWinningSlotsRewardedVideoRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    GuaranteeWinningSlotsRewardedVideoRewardActivator(std::shared_ptr<IGuaranteeWinningLocker> locker,
                                                      std::shared_ptr<IGuaranteeWinningActivator> activator)
        : m_Locker(std::move(locker)), m_Activator(std::move(activator)) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::SlotsVideoLocations::SlotsGuaranteeWinning};
    }
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override {
        m_Locker->ReportActivation();
        m_Activator->Activate();
    }

private:
    std::shared_ptr<IGuaranteeWinningLocker> m_Locker;
    std::shared_ptr<IGuaranteeWinningActivator> m_Activator;
};

}  // namespace SlotsIntegration
