/*
 * Copies and updates the ad state: each view raises a current-game and a lifetime count, and a
 * restart clears only the former.
 */
#include "ads/state/State.h"

namespace Ads {

// Leaves out BannerTotalRevenue and IgnoreInterstitialCooldown, so both keep the target's values;
// the save handler relies on this when saving and loading.
void State::Assign(const State& rhs) {
    InterstitialEnabled = rhs.InterstitialEnabled;
    RewardedVideoEnabled = rhs.RewardedVideoEnabled;
    RewardedVideoGameViewsCount = rhs.RewardedVideoGameViewsCount;
    InterstitialGameViewsCount = rhs.InterstitialGameViewsCount;
    RewardedVideoTotalViewsCount = rhs.RewardedVideoTotalViewsCount;
    InterstitialTotalViewsCount = rhs.InterstitialTotalViewsCount;
    RewardedVideoTotalRevenue = rhs.RewardedVideoTotalRevenue;
    InterstitialTotalRevenue = rhs.InterstitialTotalRevenue;
}

void State::OnRestart() {
    RewardedVideoGameViewsCount = 0;
    InterstitialGameViewsCount = 0;
}

void State::ReportInterstitialView() {
    ++InterstitialGameViewsCount;
    ++InterstitialTotalViewsCount;
}

void State::ReportRewardedVideoView() {
    ++RewardedVideoGameViewsCount;
    ++RewardedVideoTotalViewsCount;
}

}  // namespace Ads
