#pragma once

namespace RewardSystem {

// The ads' switch for interstitials, which a no-ads reward turns off for good. Bound by the ads;
// while unbound no-ads rewards grant nothing and are never useless.
class IInterstitialState {
public:
    virtual ~IInterstitialState() = default;
    virtual bool IsInterstitialEnabled() const = 0;
    virtual void DisableInterstitial() = 0;
};

}  // namespace RewardSystem
