#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "platform/culture/Culture.h"

namespace Ads {

enum class LoadingStatus : std::int32_t { Idle = 0, Loading = 1, Loaded = 2 };

// The last load error as the service reported it.
struct Error {
    std::int32_t Code = 0;
    std::string Msg;
};

// An interstitial the game may show.
class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual bool IsAvailable() const = 0;
    // The handler (which may be empty) is called exactly once: when the ad has ended, failed to
    // display or could not start.
    virtual void Show(std::function<void()> completionHandler) = 0;
};

// A rewarded video the game may show.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual bool IsAvailable() const = 0;
    // The handler (which may be empty) is called exactly once, with true only when the service
    // reported the reward as earned.
    virtual void Show(RewardedVideoLocation location, std::function<void(bool)> completionHandler) = 0;
};

// A loader as the development panel reads it.
class IAdsLoader {
public:
    virtual ~IAdsLoader() = default;
    virtual std::string AdUnitID() const = 0;
    virtual bool IsEnabled() const = 0;
    // The back-off left.
    virtual platform::TimeSpan GetCurrentCooldown() const = 0;
    virtual LoadingStatus GetStatus() const = 0;
    virtual std::optional<Error> GetError() const = 0;
};

class IInterstitialLoader : public virtual IAdsLoader {};
class IRewardedVideoLoader : public virtual IAdsLoader {};
class IBannerLoader : public virtual IAdsLoader {};

// Opens the service's own mediation debugger.
class IMediationDebugger {
public:
    virtual ~IMediationDebugger() = default;
    virtual void Show() = 0;
};

// Whether the player let the ads track them, for the analytics services.
class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual bool AppTrackingStatus() const = 0;
};

// The wait after the n-th failed load in a row (n from 1): 2^min(6, n) seconds.
float GetReloadAdCooldown(std::uint32_t attempt);

}  // namespace Ads
