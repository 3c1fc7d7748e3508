#pragma once

#include <memory>

#include "analytics/services/FacebookService.h"
#include "frame/session/IRevenueHandler.h"

namespace Statistics {

// Ad revenue as purchases of the social network's app events, held back while switched off
// (not bound).
class FacebookRevenueReporter final : public Ads::IRevenueHandler {
public:
    explicit FacebookRevenueReporter(std::shared_ptr<FacebookService> service)
        : m_Service(std::move(service)) {}

    void OnInterstitialRevenue(double revenue, const Ads::IAdInfo&) override { Report(revenue); }
    void OnRewardedVideoRevenue(double revenue, const Ads::IAdInfo&) override { Report(revenue); }
    void OnBannerRevenue(double revenue, const Ads::IAdInfo&) override { Report(revenue); }

    void SetEnabled(bool isEnabled);
    double HeldBackRevenue() const { return m_Revenue; }

private:
    void Report(double revenue);

    std::shared_ptr<FacebookService> m_Service;
    bool m_IsEnabled = false;
    double m_Revenue = 0;
};

}  // namespace Statistics
