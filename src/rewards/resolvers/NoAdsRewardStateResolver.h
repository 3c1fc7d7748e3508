/*
 * Treats a no-ads reward as useless once interstitials are already off.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/model/NoAdsReward.h"
#include "rewards/resolvers/IStateResolver.h"
#include "rewards/seams/IInterstitialState.h"

namespace RewardSystem {

class NoAdsRewardStateResolver final : public StateResolverOf<NoAdsReward> {
public:
    using Inject = di::Deps<di::Optional<IInterstitialState>>;
    explicit NoAdsRewardStateResolver(di::Optional<IInterstitialState> ads) : m_Ads(std::move(ads)) {}

protected:
    // With no ads state bound nothing shows that they are off, so the reward counts as useful.
    bool IsUseless(const NoAdsReward&) const override { return m_Ads && !m_Ads->IsInterstitialEnabled(); }

private:
    std::shared_ptr<IInterstitialState> m_Ads;
};

}  // namespace RewardSystem
