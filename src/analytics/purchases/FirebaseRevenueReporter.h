/*
 * Takes ad revenue through one callback per ad format and sends it all through the private Report.
 * The platform, event name and multiplier are fixed at construction.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/routing/EventsReporter.h"
#include "analytics/routing/Product.h"
#include "frame/session/IRevenueHandler.h"

namespace Statistics {

// Every impression's revenue as one mobile analytics event, scaled by its multiplier.
class FirebaseRevenueReporter final : public Ads::IRevenueHandler {
public:
    // Used only when no event name was given.
    static constexpr std::string_view DefaultEventName = "ad_impression";
    static constexpr std::string_view AppLovin = "AppLovin";

    // Throws std::invalid_argument for a null reporter or an empty ad platform, so Report can rely
    // on both.
    FirebaseRevenueReporter(std::shared_ptr<EventsReporter> reporter, std::string adPlatform,
                            std::optional<std::string> eventName, double multiplier);

    void OnInterstitialRevenue(double revenue, const Ads::IAdInfo& adInfo) override {
        Report(revenue, adInfo);
    }
    void OnRewardedVideoRevenue(double revenue, const Ads::IAdInfo& adInfo) override {
        Report(revenue, adInfo);
    }
    // The format is not lost by sharing Report, which reads it from adInfo.
    void OnBannerRevenue(double revenue, const Ads::IAdInfo& adInfo) override { Report(revenue, adInfo); }

private:
    void Report(double revenue, const Ads::IAdInfo& adInfo);

    std::shared_ptr<EventsReporter> m_Reporter;
    std::string m_AdPlatform;
    std::optional<std::string> m_EventName;
    // Applied to the value only and not checked: 1 reports revenue as it came, 0 reports zero.
    double m_Multiplier;
};

}  // namespace Statistics
