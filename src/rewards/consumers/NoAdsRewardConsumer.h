#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/seams/IInterstitialState.h"

namespace RewardSystem {

// Interstitials off for good: for a no-ads reward and for an unlimited rewarded-video pass.
class NoAdsRewardConsumer final : public IRewardConsumer {
public:
    using Inject = di::Deps<di::Optional<IInterstitialState>>;
    explicit NoAdsRewardConsumer(di::Optional<IInterstitialState> ads) : m_Ads(std::move(ads)) {}

    std::vector<std::string_view> GetRewardTypes() const override;
    void Consume(const IReward& reward) override;

private:
    std::shared_ptr<IInterstitialState> m_Ads;
};

}  // namespace RewardSystem
