#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"
#include "rewards/seams/IInterstitialState.h"

namespace Ads {

// The one shared record of advertising: whether interstitials (and the banner) may show, the
// views of the current game and of all games, and the revenue they brought.
class State final : public RewardSystem::IInterstitialState {
public:
    bool InterstitialEnabled = true;
    std::uint32_t RewardedVideoGameViewsCount = 0;
    std::uint32_t InterstitialGameViewsCount = 0;
    std::uint32_t RewardedVideoTotalViewsCount = 0;
    std::uint32_t InterstitialTotalViewsCount = 0;
    double RewardedVideoTotalRevenue = 0.0;
    double InterstitialTotalRevenue = 0.0;
    // Kept for the current run only: always stored as 0.
    double BannerTotalRevenue = 0.0;
    // Switches of the development panel, never stored.
    bool RewardedVideoEnabled = true;
    bool IgnoreInterstitialCooldown = false;

    std::uint32_t AdsTotalViewsCount() const {
        return RewardedVideoTotalViewsCount + InterstitialTotalViewsCount;
    }
    std::uint32_t AdsGameViewsCount() const {
        return RewardedVideoGameViewsCount + InterstitialGameViewsCount;
    }

    // Everything but the banner's revenue and the cooldown switch.
    void Assign(const State& rhs);
    void OnRestart();

    void ReportInterstitialView();
    void ReportRewardedVideoView();
    // The callers add only revenues above 0.
    void ReportInterstitialRevenue(double revenue) { InterstitialTotalRevenue += revenue; }
    void ReportRewardedVideoRevenue(double revenue) { RewardedVideoTotalRevenue += revenue; }
    void ReportBannerRevenue(double revenue) { BannerTotalRevenue += revenue; }

    bool IsInterstitialEnabled() const override { return InterstitialEnabled; }
    void DisableInterstitial() override { InterstitialEnabled = false; }
};

// The record "Ads": the stored members of State, by their names.
struct StateRecord {
    bool InterstitialEnabled = true;
    std::uint32_t RewardedVideoGameViewsCount = 0;
    std::uint32_t InterstitialGameViewsCount = 0;
    std::uint32_t RewardedVideoTotalViewsCount = 0;
    std::uint32_t InterstitialTotalViewsCount = 0;
    double RewardedVideoTotalRevenue = 0.0;
    double InterstitialTotalRevenue = 0.0;
    double BannerTotalRevenue = 0.0;
};

SAVE_RECORD(StateRecord, InterstitialEnabled, RewardedVideoGameViewsCount, InterstitialGameViewsCount,
            RewardedVideoTotalViewsCount, InterstitialTotalViewsCount, RewardedVideoTotalRevenue,
            InterstitialTotalRevenue, BannerTotalRevenue)

}  // namespace Ads

namespace Ads {

// The stored banner revenue is never read back, so whatever stands there does not spoil the rest.
struct IsNumber {
    bool operator()(const auto& json) const { return json.is_number(); }
};

}  // namespace Ads

template <>
struct SaveSystem::MemberReader<&Ads::StateRecord::BannerTotalRevenue> : SaveSystem::ReadWhen<Ads::IsNumber> {
};
