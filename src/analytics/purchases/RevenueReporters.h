/*
 * Declares the receivers of ad revenue, in two families. IRevenueHandler classes get the revenue
 * of one impression with its ad's details, through one callback per ad format;
 * IAccumulatedRevenueReporter classes get a sum together with an impression count and a retention
 * day. They hold no common state: what they keep is their target and settings, except
 * FacebookRevenueReporter, which also gathers revenue while it is switched off.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/routing/EventsReporter.h"
#include "analytics/services/AdjustService.h"
#include "analytics/services/FacebookService.h"
#include "frame/session/IRevenueHandler.h"

namespace Statistics {

// Every impression's revenue as one mobile analytics event, scaled by its multiplier.
class FirebaseRevenueReporter final : public Ads::IRevenueHandler {
public:
    // Used when no event name is given at construction.
    static constexpr std::string_view DefaultEventName = "ad_impression";
    static constexpr std::string_view AppLovin = "AppLovin";

    FirebaseRevenueReporter(std::shared_ptr<EventsReporter> reporter, std::string adPlatform,
                            std::optional<std::string> eventName, double multiplier);

    // All three ad formats end in the same Report; the format itself still reaches the event
    // through the ad's details.
    void OnInterstitialRevenue(double revenue, const Ads::IAdInfo& adInfo) override { Report(revenue, adInfo); }
    void OnRewardedVideoRevenue(double revenue, const Ads::IAdInfo& adInfo) override { Report(revenue, adInfo); }
    void OnBannerRevenue(double revenue, const Ads::IAdInfo& adInfo) override { Report(revenue, adInfo); }

private:
    void Report(double revenue, const Ads::IAdInfo& adInfo);

    std::shared_ptr<EventsReporter> m_Reporter;
    std::string m_AdPlatform;
    // Empty means DefaultEventName. Several reporters with different names and multipliers can run
    // side by side, and an impression then gives one event for each.
    std::optional<std::string> m_EventName;
    // Applied to the value alone; the currency stays US dollars.
    double m_Multiplier;
};

// Every impression's revenue to the attribution service.
class AdjustRevenueReporter final : public Ads::IRevenueHandler {
public:
    static constexpr std::string_view Source = "applovin_max_sdk";

    explicit AdjustRevenueReporter(std::shared_ptr<AdjustService> adjustService)
        : m_AdjustService(std::move(adjustService)) {}

    void OnInterstitialRevenue(double revenue, const Ads::IAdInfo& adInfo) override { Report(revenue, adInfo); }
    void OnRewardedVideoRevenue(double revenue, const Ads::IAdInfo& adInfo) override { Report(revenue, adInfo); }
    void OnBannerRevenue(double revenue, const Ads::IAdInfo& adInfo) override { Report(revenue, adInfo); }

private:
    // Does nothing when the service is absent or not initialized; that impression's revenue is not
    // kept for later.
    void Report(double revenue, const Ads::IAdInfo& adInfo);

    std::shared_ptr<AdjustService> m_AdjustService;
};

// Ad revenue as purchases of the social network's app events, held back while switched off
// (not bound).
class FacebookRevenueReporter final : public Ads::IRevenueHandler {
public:
    explicit FacebookRevenueReporter(std::shared_ptr<FacebookService> service) : m_Service(std::move(service)) {}

    void OnInterstitialRevenue(double revenue, const Ads::IAdInfo&) override { Report(revenue); }
    void OnRewardedVideoRevenue(double revenue, const Ads::IAdInfo&) override { Report(revenue); }
    void OnBannerRevenue(double revenue, const Ads::IAdInfo&) override { Report(revenue); }

    // Switching on also sends the revenue held so far; switching off sends nothing and starts
    // holding again.
    void SetEnabled(bool isEnabled);
    double HeldBackRevenue() const { return m_Revenue; }

private:
    void Report(double revenue);

    std::shared_ptr<FacebookService> m_Service;
    // Starts switched off, so revenue is held until SetEnabled(true) is called.
    bool m_IsEnabled = false;
    // The sum in US dollars not yet sent. It lives only in this object and starts from zero with a
    // new one.
    double m_Revenue = 0;
};

// "reportRevenue_RV{count}_D{day}" with the summed revenue, to the mobile analytics service.
class FirebaseAccumulatedRevenueReporter final : public Ads::IAccumulatedRevenueReporter {
public:
    explicit FirebaseAccumulatedRevenueReporter(std::shared_ptr<EventsReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void Report(double revenue, std::uint32_t impressionsCount, std::uint32_t retentionDay) override;

    // Static and public because AdjustAccumulatedRevenueReporter looks up its tokens by the same
    // name. A change of the format has to be made in that table's keys too.
    static std::string EventName(std::uint32_t impressionsCount, std::uint32_t retentionDay);

private:
    std::shared_ptr<EventsReporter> m_Reporter;
};

// The summed revenue to the attribution service, for event names its table lists (none as bound).
class AdjustAccumulatedRevenueReporter final : public Ads::IAccumulatedRevenueReporter {
public:
    using Tokens = std::map<std::string, std::string, std::less<>>;

    AdjustAccumulatedRevenueReporter(std::shared_ptr<AdjustService> adjustService, Tokens tokens)
        : m_AdjustService(std::move(adjustService)), m_Tokens(std::move(tokens)) {}

    void Report(double revenue, std::uint32_t impressionsCount, std::uint32_t retentionDay) override;

private:
    std::shared_ptr<AdjustService> m_AdjustService;
    // Maps an event name such as reportRevenue_RV10_D7 to the service's event token. Names not
    // listed are not sent.
    Tokens m_Tokens;
};

// The summed revenue as one purchase of the social network's app events.
class FacebookAccumulatedRevenueReporter final : public Ads::IAccumulatedRevenueReporter {
public:
    explicit FacebookAccumulatedRevenueReporter(std::shared_ptr<FacebookService> service)
        : m_Service(std::move(service)) {}

    // The count and the day are not used: only the amount reaches the service, so sums for
    // different days look alike there.
    void Report(double revenue, std::uint32_t impressionsCount, std::uint32_t retentionDay) override;

private:
    std::shared_ptr<FacebookService> m_Service;
};

}  // namespace Statistics
