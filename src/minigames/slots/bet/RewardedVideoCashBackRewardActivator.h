/*
 * Connects the rewarded video of the cash back place to the payout. It names the one location it
 * serves and hands the activation on to the shared activator.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "minigames/slots/SlotsVideoLocations.h"
#include "minigames/slots/bet/CashBackActivator.h"

namespace SlotsIntegration {

// The cash back's video (or its tickets) pays it.
class RewardedVideoCashBackRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<CashBackActivator>;

    explicit RewardedVideoCashBackRewardActivator(di::Required<CashBackActivator> cashBack)
        : m_CashBack(std::move(cashBack)) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::SlotsVideoLocations::SlotsCashBack};
    }
    // The arguments are not needed: there is one location, and the amount lies in the cash back
    // itself. A repeated activation finds it empty and pays zero.
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override {
        m_CashBack->TakeCashBack();
    }

private:
    std::shared_ptr<CashBackActivator> m_CashBack;
};

}  // namespace SlotsIntegration
