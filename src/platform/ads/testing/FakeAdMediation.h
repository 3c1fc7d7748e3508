/*
 * Calls from the game arrive through the overridden methods, which store what they were given in
 * public fields and send no callback of their own. The test reads those fields, then calls the
 * plain methods further down, which invoke the events inherited from the base class. The two ready
 * sets join the halves: a loaded callback puts an ad unit in, and showing it takes it out again.
 * Initialisation works the same way, with a request that is only recorded and a separate call that
 * completes it.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdMediation.h"

namespace platform::testing {

// A mediation service that a test drives by hand: it records what the game asks and sends the
// callbacks the test scripts (no fill, an invalid ad unit, a display failure, a reward before or
// after the hidden callback, a late initialisation or none at all).
class FakeAdMediation final : public IAdMediation {
public:
    void SetSdkKey(const std::string& key) override { SdkKey = key; }
    void SetUserId(const std::string& userId) override { UserId = userId; }
    void SetVerboseLogging(bool enabled) override { VerboseLogging = enabled; }
    // Only records the request. IsInitialized() stays false until CompleteInitialization(), so a
    // test can hold the game in the time between. A second call raises the count and replaces the
    // stored units.
    void Initialize(const std::optional<std::vector<std::string>>& adUnitIds) override {
        ++InitializeCalls;
        InitializedUnits = adUnitIds;
    }
    bool IsInitialized() const override { return InitializedFlag; }

    void SetExtraParameter(const std::string& key, const std::string& value) override {
        ExtraParameters[key] = value;
    }
    void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) override {
        // Interstitial and rewarded parameters share this list in call order, and an entry doesn't
        // tell which of the two methods added it. A repeated key is kept as a further entry, while
        // in ExtraParameters the last value wins.
        UnitParameters.push_back({adUnitId, key, value});
    }
    void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                     const std::string& value) override {
        UnitParameters.push_back({adUnitId, key, value});
    }

    void LoadInterstitial(const std::string& adUnitId) override { InterstitialLoads.push_back(adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return ReadyInterstitials.contains(adUnitId);
    }
    // The show is recorded even when the unit isn't ready, and the erase then does nothing. After
    // it the unit stays not ready until the next InterstitialLoaded().
    void ShowInterstitial(const std::string& adUnitId) override {
        InterstitialShows.push_back(adUnitId);
        ReadyInterstitials.erase(adUnitId);
    }
    void LoadRewardedAd(const std::string& adUnitId) override { RewardedLoads.push_back(adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override {
        return ReadyRewarded.contains(adUnitId);
    }
    void ShowRewardedAd(const std::string& adUnitId) override {
        RewardedShows.push_back(adUnitId);
        ReadyRewarded.erase(adUnitId);
    }

    // Banner calls share one list so that a test can check their order across methods:
    // CreateBanner("b1") and then ShowBanner("b1") leave "create b1", "show b1".
    void CreateBanner(const std::string& adUnitId) override { BannerCalls.push_back("create " + adUnitId); }
    void SetBannerBackgroundColour(const std::string& adUnitId, unsigned colour) override {
        // The recorded text names only the unit. The colour itself is kept here, the last one set
        // for whichever banner.
        BannerColour = colour;
        BannerCalls.push_back("colour " + adUnitId);
    }
    void LoadBanner(const std::string& adUnitId) override { BannerCalls.push_back("load " + adUnitId); }
    void ShowBanner(const std::string& adUnitId) override { BannerCalls.push_back("show " + adUnitId); }
    void HideBanner(const std::string& adUnitId) override { BannerCalls.push_back("hide " + adUnitId); }
    void DestroyBanner(const std::string& adUnitId) override { BannerCalls.push_back("destroy " + adUnitId); }
    float GetAdaptiveBannerHeight() const override { return AdaptiveBannerHeight; }
    float GetScreenDensity() const override { return ScreenDensity; }

    void ShowMediationDebugger() override { ++DebuggerShows; }

    // The callbacks, as the service would send them.
    void CompleteInitialization() {
        // Set before the event, so that a handler asking IsInitialized() already gets true.
        InitializedFlag = true;
        InitializedEvent.Invoke();
    }
    void InterstitialLoaded(const std::string& id) {
        // The unit is ready before the event goes out, so a handler may show it at once; that show
        // then takes it out of the set again.
        ReadyInterstitials.insert(id);
        InterstitialEvents.Loaded.Invoke(id, Impression(id, 0.0));
    }
    // Leaves the ready set as it is: a unit that loaded earlier stays ready after a failed load.
    void InterstitialLoadFailed(const std::string& id, int code) {
        InterstitialEvents.LoadFailed.Invoke(id, {code, "failed"});
    }
    // The unit isn't made ready again here; ShowInterstitial() has already taken it out, so the
    // game needs a new load.
    void InterstitialDisplayFailed(const std::string& id) {
        InterstitialEvents.DisplayFailed.Invoke(id, {-1, "display failed"}, Impression(id, 0.0));
    }
    void InterstitialHidden(const std::string& id) {
        InterstitialEvents.Hidden.Invoke(id, Impression(id, 0.0));
    }
    void InterstitialRevenue(const std::string& id, double revenue) {
        InterstitialEvents.RevenuePaid.Invoke(id, Impression(id, revenue));
    }
    void RewardedLoaded(const std::string& id) {
        ReadyRewarded.insert(id);
        RewardedEvents.Loaded.Invoke(id, Impression(id, 0.0));
    }
    void RewardedLoadFailed(const std::string& id, int code) {
        RewardedEvents.LoadFailed.Invoke(id, {code, "failed"});
    }
    void RewardedDisplayFailed(const std::string& id) {
        RewardedEvents.DisplayFailed.Invoke(id, {-1, "display failed"}, Impression(id, 0.0));
    }
    void RewardedHidden(const std::string& id) { RewardedEvents.Hidden.Invoke(id, Impression(id, 0.0)); }
    // The reward has an event of its own, apart from RewardedEvents, and changes no ready state.
    void RewardReceivedFor(const std::string& id) { RewardReceivedEvent.Invoke(id, Impression(id, 0.0)); }
    void RewardedRevenue(const std::string& id, double revenue) {
        RewardedEvents.RevenuePaid.Invoke(id, Impression(id, revenue));
    }
    void BannerLoaded(const std::string& id) { BannerEvents.Loaded.Invoke(id, Impression(id, 0.0)); }
    void BannerLoadFailed(const std::string& id, int code) {
        BannerEvents.LoadFailed.Invoke(id, {code, "failed"});
    }
    void BannerRevenue(const std::string& id, double revenue) {
        BannerEvents.RevenuePaid.Invoke(id, Impression(id, revenue));
    }

    struct UnitParameter {
        std::string AdUnitId;
        std::string Key;
        std::string Value;
    };

    std::string SdkKey;
    std::string UserId;
    // Empty until SetVerboseLogging() is called, which tells "never set" from "set to false".
    std::optional<bool> VerboseLogging;
    int InitializeCalls = 0;
    // Empty before Initialize() and also after a call without a list; InitializeCalls tells the
    // two apart.
    std::optional<std::vector<std::string>> InitializedUnits;
    bool InitializedFlag = false;
    std::map<std::string, std::string> ExtraParameters;
    std::vector<UnitParameter> UnitParameters;
    // A test may also fill the ready sets directly, to make a unit ready without a loaded event.
    std::set<std::string> ReadyInterstitials;
    std::set<std::string> ReadyRewarded;
    std::vector<std::string> InterstitialLoads;
    std::vector<std::string> InterstitialShows;
    std::vector<std::string> RewardedLoads;
    std::vector<std::string> RewardedShows;
    std::vector<std::string> BannerCalls;
    unsigned BannerColour = 0;
    float AdaptiveBannerHeight = 50.0f;
    float ScreenDensity = 2.0f;
    int DebuggerShows = 0;

private:
    // Only the unit and the revenue vary. The format text is the same for interstitial, rewarded
    // and banner, so handlers can't tell the kinds apart by it.
    static AdImpression Impression(const std::string& id, double revenue) {
        return {id, "FORMAT", "FakeNetwork", revenue};
    }
};

}  // namespace platform::testing
