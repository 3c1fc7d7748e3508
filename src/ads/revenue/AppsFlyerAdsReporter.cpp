/*
 * Turns each ad view into two lookups in a sorted list of milestones: one by the view's own type
 * and count, one by the sum of both types. Each match is logged as an event named after the
 * milestone. What was sent is not remembered, so sending once relies on the total counts passing
 * each number once.
 */
#include "ads/revenue/AppsFlyerAdsReporter.h"

#include <algorithm>

namespace Ads {

std::string AdsRetentionEvent::Name() const {
    std::string name = m_AdType == AdType::Interstitial    ? "IT"
                       : m_AdType == AdType::RewardedVideo ? "RV"
                                                           : "ad_view_";
    name += std::to_string(m_ImpressionsCount);
    if (m_RetentionDay != AnyDay) {
        // Only day 1 is renamed: {RewardedVideo, 45, 5} gives "RV45_d5", while {RewardedVideo, 15,
        // 1} gives "RV15_d0".
        name += "_d" + std::to_string(m_RetentionDay == 1 ? 0 : m_RetentionDay);
    }
    return name;
}

// A view on day 3 fits a milestone of day 5 but not one of day 1. AnyDay is the largest value, so
// it fits whatever the day.
bool AdsRetentionEvent::Accept(const AdsRetentionEvent& other) const {
    return m_AdType == other.m_AdType && m_ImpressionsCount == other.m_ImpressionsCount &&
           m_RetentionDay >= other.m_RetentionDay;
}

std::vector<AdsRetentionEvent> AppsFlyerAdsReporter::RetentionEvents() {
    using T = AdType;
    // An entry without a third number counts on any day. The order here is free, since the
    // constructor sorts.
    return {{T::RewardedVideo, 15, 1}, {T::RewardedVideo, 45, 5}, {T::Any, 30},
            {T::Interstitial, 3, 1},   {T::Interstitial, 15, 1},  {T::Interstitial, 45, 7},
            {T::RewardedVideo, 5},     {T::RewardedVideo, 5, 1},  {T::RewardedVideo, 10},
            {T::RewardedVideo, 10, 1}, {T::RewardedVideo, 20},    {T::RewardedVideo, 20, 1},
            {T::RewardedVideo, 30},    {T::Interstitial, 5},      {T::Interstitial, 5, 1},
            {T::Interstitial, 10},     {T::Interstitial, 10, 1}};
}

AppsFlyerAdsReporter::AppsFlyerAdsReporter(di::Optional<Statistics::IAppsFlyerReporter> reporter,
                                           di::Required<const ProjectUtils::RetentionInfo> retention,
                                           std::vector<AdsRetentionEvent> events)
    : m_Reporter(std::move(reporter)), m_RetentionInfo(std::move(retention)), m_Events(std::move(events)) {
    // Sorts by type, count and day, the order of the fields; the binary search in LogMilestones
    // depends on it.
    std::sort(m_Events.begin(), m_Events.end());
}

void AppsFlyerAdsReporter::OnRewardedVideoView(const AdViewCounts& state) {
    Report(AdType::RewardedVideo, state.RewardedVideoTotalViewsCount,
           state.RewardedVideoTotalViewsCount + state.InterstitialTotalViewsCount,
           m_RetentionInfo->GetRetentionDay());
}

void AppsFlyerAdsReporter::OnInterstitialView(const AdViewCounts& state) {
    Report(AdType::Interstitial, state.InterstitialTotalViewsCount,
           state.RewardedVideoTotalViewsCount + state.InterstitialTotalViewsCount,
           m_RetentionInfo->GetRetentionDay());
}

void AppsFlyerAdsReporter::Report(AdType type, std::uint32_t count, std::uint32_t total,
                                  std::uint32_t day) const {
    // Day 0 means the day is unknown. A milestone reached then is not made up for later, as the
    // next view has a higher count.
    if (day == 0) {
        return;
    }
    LogMilestones({type, count, day});
    LogMilestones({AdType::Any, total, day});
}

void AppsFlyerAdsReporter::LogMilestones(const AdsRetentionEvent& probe) const {
    if (!m_Reporter) {
        return;
    }
    // The fifth rewarded video on day 1 starts at {RewardedVideo, 5, 1} and sends "RV5_d0", then
    // "RV5", and stops at the entry for 10. On day 2 the search starts past the day 1 entry and
    // sends just "RV5".
    for (auto it = std::lower_bound(m_Events.begin(), m_Events.end(), probe);
         it != m_Events.end() && it->Accept(probe); ++it) {
        m_Reporter->LogEvent(it->Name(), {});
    }
}

}  // namespace Ads
