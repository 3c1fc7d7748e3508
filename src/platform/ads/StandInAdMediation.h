#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Settings.h"
#include "platform/ads/AdMediation.h"

namespace platform {

// What the window shows for the stand-in: the "Test ad" that covers it during a show, and the
// placeholder banner.
class IAdsStandInView {
public:
    virtual ~IAdsStandInView() = default;
    // Counts down the seconds; closedEarly runs when the player closes it first.
    virtual void ShowTestAd(bool rewarded, float seconds, std::function<void()> closedEarly) = 0;
    virtual void HideTestAd() = 0;
    virtual void SetBannerVisible(bool visible, float heightInPixels) = 0;
};

// The stand-in's timings, from the settings; milliseconds there, seconds here.
struct StandInAdsSettings {
    static constexpr std::string_view InitDelaySetting = "AdsStandInInitDelayMs";
    static constexpr std::string_view LoadTimeSetting = "AdsStandInLoadTimeMs";
    static constexpr std::string_view ShowTimeSetting = "AdsStandInShowTimeMs";
    // Every load fails with "no fill" (204).
    static constexpr std::string_view NoFillSetting = "AdsStandInNoFill";

    // None by default, so the start-up does not wait on it.
    float InitDelay = 0.0f;
    float LoadTime = 2.0f;
    float ShowTime = 5.0f;
    bool NoFill = false;

    static StandInAdsSettings Read(const ISettings& settings);
};

// A mediation service that shows its own "Test ad" and earns nothing real: it starts after its
// delay (a frame by default), an ad unit loads after the load time (or finds no fill), and a show lasts the
// show time, then rewards (rewarded ads), hides and pays 0.1 USD. Closing the ad early hides it without a
// reward. The banner is a placeholder 90 pixels high. Every callback comes through the scheduler,
// on the main thread.
class StandInAdMediation final : public IAdMediation {
public:
    static constexpr double Revenue = 0.1;
    static constexpr float BannerHeight = 90.0f;
    static constexpr std::string_view NetworkName = "StandIn";
    static constexpr int NotReadyErrorCode = -24;

    // Calls the function after the seconds, on the main thread.
    using Scheduler = std::function<void(float seconds, std::function<void()> call)>;

    StandInAdMediation(StandInAdsSettings settings, Scheduler scheduler,
                       std::shared_ptr<IAdsStandInView> view);

    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetVerboseLogging(bool) override {}
    void Initialize(const std::optional<std::vector<std::string>>& adUnitIds) override;
    bool IsInitialized() const override { return m_Initialized; }

    void SetExtraParameter(const std::string&, const std::string&) override {}
    void SetInterstitialExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetRewardedAdExtraParameter(const std::string&, const std::string&, const std::string&) override {}

    void LoadInterstitial(const std::string& adUnitId) override { Load(false, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return m_ReadyInterstitials.contains(adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId) override { Show(false, adUnitId); }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(true, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override {
        return m_ReadyRewarded.contains(adUnitId);
    }
    void ShowRewardedAd(const std::string& adUnitId) override { Show(true, adUnitId); }

    void CreateBanner(const std::string& adUnitId) override;
    void SetBannerBackgroundColour(const std::string&, unsigned) override {}
    void LoadBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    float GetAdaptiveBannerHeight() const override { return BannerHeight; }
    float GetScreenDensity() const override { return 1.0f; }

    void ShowMediationDebugger() override {}

    bool IsShowing() const { return m_Show.has_value(); }

private:
    struct RunningShow {
        int Id = 0;
        bool Rewarded = false;
        std::string AdUnitId;
    };
    struct BannerState {
        std::string AdUnitId;
        int Generation = 0;
        bool Loaded = false;
        bool Shown = false;
    };

    void Later(float seconds, std::function<void(StandInAdMediation&)> call);
    void Load(bool rewarded, const std::string& adUnitId);
    void Show(bool rewarded, const std::string& adUnitId);
    void Finish(int showId, bool toTheEnd);
    void LoadBannerAfterDelay();
    void UpdateBannerView();
    AdImpression Impression(std::string adUnitId, std::string format, double revenue) const;

    StandInAdsSettings m_Settings;
    Scheduler m_Scheduler;
    std::shared_ptr<IAdsStandInView> m_View;
    bool m_Initialized = false;
    bool m_Initializing = false;
    std::set<std::string, std::less<>> m_ReadyInterstitials;
    std::set<std::string, std::less<>> m_ReadyRewarded;
    std::optional<RunningShow> m_Show;
    int m_NextShowId = 1;
    std::optional<BannerState> m_Banner;
    int m_NextBannerGeneration = 1;
    // The scheduled calls hold it weakly, so none reaches a destroyed service.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace platform
