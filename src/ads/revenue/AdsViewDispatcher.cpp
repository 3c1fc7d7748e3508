/*
 * Turns the ads state into a set of view counts once per view and passes that same set to each
 * handler in turn.
 */
#include "ads/revenue/AdsViewDispatcher.h"

namespace Ads {

namespace {

// Filled by position: the game counts come before the totals, and rewarded videos before
// interstitials in each pair.
AdViewCounts Counts(const State& state) {
    return {state.RewardedVideoGameViewsCount, state.InterstitialGameViewsCount,
            state.RewardedVideoTotalViewsCount, state.InterstitialTotalViewsCount};
}

}  // namespace

void AdsViewDispatcher::ReportRewardedVideoView(const State& state) const {
    const AdViewCounts counts = Counts(state);
    for (const auto& handler : m_Handlers) {
        handler->OnRewardedVideoView(counts);
    }
}

void AdsViewDispatcher::ReportInterstitialView(const State& state) const {
    const AdViewCounts counts = Counts(state);
    for (const auto& handler : m_Handlers) {
        handler->OnInterstitialView(counts);
    }
}

}  // namespace Ads
