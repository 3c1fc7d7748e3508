/*
 * Switches interstitials off for a no-ads reward, or for a booster reward that is the
 * rewarded-video pass without a time limit.
 */
#include "rewards/consumers/NoAdsRewardConsumer.h"

#include "boosters/model/BoosterNames.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/NoAdsReward.h"

namespace RewardSystem {

std::vector<std::string_view> NoAdsRewardConsumer::GetRewardTypes() const {
    return {BoosterReward::KindTag, NoAdsReward::KindTag};
}

void NoAdsRewardConsumer::Consume(const IReward& reward) {
    if (!m_Ads) {
        return;
    }
    // A no-ads reward fails this cast and goes straight to the switch-off; a one-day pass returns
    // early.
    if (const auto* booster = RewardAs<BoosterReward>(reward)) {
        if (!booster->IsUnlimited() || booster->Booster() != GameBoosters::BoosterNames::RewardedVideoPass) {
            return;
        }
    }
    m_Ads->DisableInterstitial();
}

}  // namespace RewardSystem
