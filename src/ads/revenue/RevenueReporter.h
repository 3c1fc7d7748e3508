#pragma once

#include <memory>
#include <string_view>

#include "ads/state/State.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/session/IReporter.h"
#include "frame/session/IRevenueHandler.h"

namespace Ads {

// The lifetime revenue of each format in the ad state; the interstitials' and the rewarded
// videos' totals are published as user properties.
class RevenueReporter final : public IRevenueHandler {
public:
    static constexpr std::string_view InterstitialProperty = "interstitial_ltv";
    static constexpr std::string_view RewardedVideoProperty = "rewarded_ltv";

    using Inject = di::Deps<State, di::Optional<Statistics::IReporter>>;
    RevenueReporter(di::Required<State> state, di::Optional<Statistics::IReporter> reporter)
        : m_State(std::move(state)), m_Reporter(std::move(reporter)) {}

    // Each ignores a revenue of 0 or below.
    void OnInterstitialRevenue(double revenue, const IAdInfo& adInfo) override;
    void OnRewardedVideoRevenue(double revenue, const IAdInfo& adInfo) override;
    void OnBannerRevenue(double revenue, const IAdInfo& adInfo) override;

private:
    void Publish(std::string_view property, double total) const;

    std::shared_ptr<State> m_State;
    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

}  // namespace Ads
