#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/quit/IAppsFlyerReporter.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/session/IAdsViewHandler.h"
#include "util/time/RetentionInfo.h"

namespace Ads {

enum class AdType : std::int32_t { Interstitial = 0, RewardedVideo = 1, Any = 2 };

// A milestone of ad views: the n-th view of a type, by a retention day or on any day.
class AdsRetentionEvent {
public:
    static constexpr std::uint32_t AnyDay = std::numeric_limits<std::uint32_t>::max();

    AdsRetentionEvent(AdType adType, std::uint32_t impressionsCount, std::uint32_t retentionDay = AnyDay)
        : m_AdType(adType), m_ImpressionsCount(impressionsCount), m_RetentionDay(retentionDay) {}

    // "RV5", "RV5_d0" (the install day is written 0), "ad_view_30".
    std::string Name() const;
    // Same type and count, and the other's day is not after this one's.
    bool Accept(const AdsRetentionEvent& other) const;

    auto operator<=>(const AdsRetentionEvent&) const = default;

private:
    AdType m_AdType;
    std::uint32_t m_ImpressionsCount;
    std::uint32_t m_RetentionDay;
};

// Sends the ad-view milestones to the attribution network: at the view that reaches the count,
// and for a milestone with a day only on or before that day. Nothing while the day is unknown.
class AppsFlyerAdsReporter final : public IAdsViewHandler {
public:
    // The bound milestones.
    static std::vector<AdsRetentionEvent> RetentionEvents();

    AppsFlyerAdsReporter(di::Optional<Statistics::IAppsFlyerReporter> reporter,
                         di::Required<const ProjectUtils::RetentionInfo> retention,
                         std::vector<AdsRetentionEvent> events);

    void OnRewardedVideoView(const AdViewCounts& state) override;
    void OnInterstitialView(const AdViewCounts& state) override;

private:
    void Report(AdType type, std::uint32_t count, std::uint32_t total, std::uint32_t day) const;
    void LogMilestones(const AdsRetentionEvent& probe) const;

    std::shared_ptr<Statistics::IAppsFlyerReporter> m_Reporter;
    std::shared_ptr<const ProjectUtils::RetentionInfo> m_RetentionInfo;
    std::vector<AdsRetentionEvent> m_Events;
};

}  // namespace Ads
