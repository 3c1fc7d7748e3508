#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace platform {

// The service's last word on a failed load or show.
struct AdError {
    int Code = 0;
    std::string Message;
};

// One ad impression as the service describes it; the revenue is in US dollars.
struct AdImpression {
    std::string AdUnitId;
    std::string Format;
    std::string NetworkName;
    double Revenue = 0.0;
};

// The callbacks of one ad format, each naming the ad unit it is about.
struct AdFormatEvents {
    engine::Event<std::string, AdImpression> Loaded;
    engine::Event<std::string, AdError> LoadFailed;
    engine::Event<std::string, AdError, AdImpression> DisplayFailed;
    engine::Event<std::string, AdImpression> Hidden;
    engine::Event<std::string, AdImpression> RevenuePaid;
};

// The ad-mediation service, as a phone would give it: it starts with a key, loads and shows
// interstitials, rewarded ads and one banner by ad-unit id, and calls back on the main thread.
// Nothing outside src/platform and src/ads talks to it.
class IAdMediation {
public:
    // No ad to fill the request.
    static constexpr int NoFillErrorCode = 204;
    // The ad-unit id is unknown to the service.
    static constexpr int InvalidAdUnitErrorCode = -5603;

    virtual ~IAdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    // None starts every ad unit.
    virtual void Initialize(const std::optional<std::vector<std::string>>& adUnitIds) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) = 0;
    virtual void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    // The banner sits at the bottom centre of the screen; a created banner loads by itself.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    // 0xRRGGBBAA.
    virtual void SetBannerBackgroundColour(const std::string& adUnitId, unsigned colour) = 0;
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    // The adaptive banner's height for the full screen width, in density-independent units.
    virtual float GetAdaptiveBannerHeight() const = 0;
    // Pixels per density-independent unit.
    virtual float GetScreenDensity() const = 0;

    virtual void ShowMediationDebugger() = 0;

    engine::EventListeners<>& Initialized() { return InitializedEvent; }
    AdFormatEvents& Interstitial() { return InterstitialEvents; }
    AdFormatEvents& Rewarded() { return RewardedEvents; }
    engine::EventListeners<std::string, AdImpression>& RewardReceived() { return RewardReceivedEvent; }
    AdFormatEvents& Banner() { return BannerEvents; }

protected:
    engine::Event<> InitializedEvent;
    AdFormatEvents InterstitialEvents;
    AdFormatEvents RewardedEvents;
    engine::Event<std::string, AdImpression> RewardReceivedEvent;
    AdFormatEvents BannerEvents;
};

}  // namespace platform
