/*
 * Takes ad revenue through one callback per ad format, and all of them lead to the same private
 * Report.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analytics/services/AdjustService.h"
#include "frame/session/IRevenueHandler.h"

namespace Statistics {

// Every impression's revenue to the attribution service.
class AdjustRevenueReporter final : public Ads::IRevenueHandler {
public:
    // Sent with every impression; the network that showed the ad goes separately.
    static constexpr std::string_view Source = "applovin_max_sdk";

    explicit AdjustRevenueReporter(std::shared_ptr<AdjustService> adjustService)
        : m_AdjustService(std::move(adjustService)) {}

    void OnInterstitialRevenue(double revenue, const Ads::IAdInfo& adInfo) override {
        Report(revenue, adInfo);
    }
    void OnRewardedVideoRevenue(double revenue, const Ads::IAdInfo& adInfo) override {
        Report(revenue, adInfo);
    }
    void OnBannerRevenue(double revenue, const Ads::IAdInfo& adInfo) override { Report(revenue, adInfo); }

private:
    // The ad format is not passed on, so equal revenue from one network looks the same for a
    // banner and an interstitial.
    void Report(double revenue, const Ads::IAdInfo& adInfo);

    // May be null, in which case Report does nothing.
    std::shared_ptr<AdjustService> m_AdjustService;
};

}  // namespace Statistics
