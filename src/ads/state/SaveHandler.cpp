#include "ads/state/SaveHandler.h"

namespace Ads {

StateRecord SaveHandler::GetState() const {
    // A fresh state given the live one's stored values: the banner's revenue stays 0.
    State stored;
    stored.Assign(*m_State);
    return {stored.InterstitialEnabled,         stored.RewardedVideoGameViewsCount,
            stored.InterstitialGameViewsCount,  stored.RewardedVideoTotalViewsCount,
            stored.InterstitialTotalViewsCount, stored.RewardedVideoTotalRevenue,
            stored.InterstitialTotalRevenue,    stored.BannerTotalRevenue};
}

void SaveHandler::SetState(const std::optional<StateRecord>& record) {
    const StateRecord read = record.value_or(StateRecord());
    State loaded;
    loaded.InterstitialEnabled = read.InterstitialEnabled;
    loaded.RewardedVideoGameViewsCount = read.RewardedVideoGameViewsCount;
    loaded.InterstitialGameViewsCount = read.InterstitialGameViewsCount;
    loaded.RewardedVideoTotalViewsCount = read.RewardedVideoTotalViewsCount;
    loaded.InterstitialTotalViewsCount = read.InterstitialTotalViewsCount;
    loaded.RewardedVideoTotalRevenue = read.RewardedVideoTotalRevenue;
    loaded.InterstitialTotalRevenue = read.InterstitialTotalRevenue;
    // RewardedVideoEnabled is not stored: the fresh state's true comes with every load.
    m_State->Assign(loaded);
}

}  // namespace Ads
