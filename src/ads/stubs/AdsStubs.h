#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/banner/Banner.h"
#include "ads/banner/BannerPolicy.h"
#include "ads/gate/VersionManager.h"
#include "ads/mediation/Ads.h"
#include "ads/mediation/RevenueDispatcher.h"
#include "ads/standin/StandInAdsView.h"
#include "ads/state/State.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/ITicker.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "frame/session/ICrossPromo.h"
#include "frame/session/IRevenueHandler.h"
#include "platform/UrlOpener.h"
#include "util/layout/ISafeArea.h"

// Stand-ins for the ad-mediation service while the game runs without it in development: ads that
// last a set time and earn a little, loaders that become ready after a set time, a banner the game
// draws itself, and inert debugger, cross-promotion and revenue reporter. Nothing installs them; a
// development composition binds them under the same interfaces.
namespace Ads {

// A fixed impression.
class AdInfoStub final : public IAdInfo {
public:
    AdInfoStub(std::string unitIdentifier, std::string networkName, std::string format)
        : m_UnitIdentifier(std::move(unitIdentifier)),
          m_NetworkName(std::move(networkName)),
          m_Format(std::move(format)) {}
    std::string GetUnitIdentifier() const override { return m_UnitIdentifier; }
    std::string GetNetworkName() const override { return m_NetworkName; }
    std::string GetFormat() const override { return m_Format; }

    static const AdInfoStub& Interstitial();
    static const AdInfoStub& RewardedVideo();
    static const AdInfoStub& Banner();

private:
    std::string m_UnitIdentifier;
    std::string m_NetworkName;
    std::string m_Format;
};

// Runs the call after the seconds of scaled game time (a timed step on the worker).
using StubDelay = std::function<void(float seconds, std::function<void()> call)>;

// An interstitial that shows for a set time and then earns 0.1.
class InterstitialStub final : public IInterstitial {
public:
    static constexpr double Revenue = 0.1;

    InterstitialStub(std::shared_ptr<RevenueDispatcher> revenueDispatcher, StubDelay delay,
                     float showDuration)
        : m_RevenueDispatcher(std::move(revenueDispatcher)),
          m_Delay(std::move(delay)),
          m_ShowDuration(showDuration) {}
    bool IsAvailable() const override { return m_IsAvailable; }
    void SetAvailable(bool available) { m_IsAvailable = available; }
    void Show(std::function<void()> completionHandler) override;

private:
    std::shared_ptr<RevenueDispatcher> m_RevenueDispatcher;
    StubDelay m_Delay;
    float m_ShowDuration;
    bool m_IsAvailable = false;
};

// A rewarded video that shows for a set time, rewards and then earns 0.1.
class RewardedVideoStub final : public IRewardedVideo {
public:
    static constexpr double Revenue = 0.1;

    RewardedVideoStub(std::shared_ptr<RevenueDispatcher> revenueDispatcher, StubDelay delay,
                      float showDuration)
        : m_RevenueDispatcher(std::move(revenueDispatcher)),
          m_Delay(std::move(delay)),
          m_ShowDuration(showDuration) {}
    bool IsAvailable() const override { return m_IsAvailable; }
    void SetAvailable(bool available) { m_IsAvailable = available; }
    void Show(RewardedVideoLocation location, std::function<void(bool)> completionHandler) override;

private:
    std::shared_ptr<RevenueDispatcher> m_RevenueDispatcher;
    StubDelay m_Delay;
    float m_ShowDuration;
    bool m_IsAvailable = false;
};

// A loader whose ad becomes available after the load time, and which loads again once the ad is
// gone; it loads whether enabled or not (that is only shown on the development panel).
class AdsLoaderStub : public virtual IAdsLoader, public ProjectUtils::ITicker {
public:
    std::string AdUnitID() const override { return {}; }
    std::optional<Error> GetError() const override { return std::nullopt; }
    platform::TimeSpan GetCurrentCooldown() const override;
    LoadingStatus GetStatus() const override;
    void Tick(float dt) override;

protected:
    explicit AdsLoaderStub(double loadDuration)
        : m_LoadDuration(loadDuration), m_CurrentCooldown(loadDuration) {}
    virtual bool IsAdAvailable() const = 0;
    virtual void SetAdAvailable(bool available) = 0;

private:
    double m_LoadDuration;
    double m_CurrentCooldown;
};

class InterstitialLoaderStub final : public AdsLoaderStub, public IInterstitialLoader {
public:
    InterstitialLoaderStub(std::shared_ptr<InterstitialStub> interstitial,
                           std::shared_ptr<const VersionManager> versions, std::shared_ptr<const State> state,
                           double loadDuration)
        : AdsLoaderStub(loadDuration),
          m_Interstitial(std::move(interstitial)),
          m_VersionManager(std::move(versions)),
          m_State(std::move(state)) {}
    bool IsEnabled() const override {
        return m_State->InterstitialEnabled && m_VersionManager->CouldShowInterstitials();
    }

protected:
    bool IsAdAvailable() const override { return m_Interstitial->IsAvailable(); }
    void SetAdAvailable(bool available) override { m_Interstitial->SetAvailable(available); }

private:
    std::shared_ptr<InterstitialStub> m_Interstitial;
    std::shared_ptr<const VersionManager> m_VersionManager;
    std::shared_ptr<const State> m_State;
};

class RewardedVideoLoaderStub final : public AdsLoaderStub, public IRewardedVideoLoader {
public:
    RewardedVideoLoaderStub(std::shared_ptr<RewardedVideoStub> video, std::shared_ptr<const State> state,
                            double loadDuration)
        : AdsLoaderStub(loadDuration), m_Video(std::move(video)), m_State(std::move(state)) {}
    bool IsEnabled() const override { return m_State->RewardedVideoEnabled; }

protected:
    bool IsAdAvailable() const override { return m_Video->IsAvailable(); }
    void SetAdAvailable(bool available) override { m_Video->SetAvailable(available); }

private:
    std::shared_ptr<RewardedVideoStub> m_Video;
    std::shared_ptr<const State> m_State;
};

// A banner the game draws itself, at the bottom of the device's safe area.
class BannerStub final : public IBanner {
public:
    explicit BannerStub(std::shared_ptr<const GraphicUtils::ISafeArea> deviceSafeArea)
        : m_SafeArea(std::move(deviceSafeArea)) {}
    bool IsEnabled() const override { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) override { m_IsEnabled = isEnabled; }
    bool IsAvailable() const { return m_IsAvailable; }
    void SetAvailable(bool available) { m_IsAvailable = available; }
    bool IsVisible() const override { return m_IsAvailable && m_IsEnabled; }
    engine::Rect GetLocationInPixels() const override;

    float Height = 90.0f;

private:
    std::shared_ptr<const GraphicUtils::ISafeArea> m_SafeArea;
    bool m_IsEnabled = false;
    bool m_IsAvailable = false;
};

// Makes the placeholder "Prefabs/BannerStub" with the first load and keeps it across scenes.
class BannerLoaderStub final : public AdsLoaderStub, public IBannerLoader {
public:
    static constexpr std::string_view PlaceholderPath = StandInAdsTemplates::BannerPath;

    BannerLoaderStub(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                     std::weak_ptr<BannerController> controller, std::shared_ptr<BannerStub> banner,
                     std::shared_ptr<const State> state, double loadDuration)
        : AdsLoaderStub(loadDuration),
          m_Factory(std::move(factory)),
          m_Controller(std::move(controller)),
          m_Banner(std::move(banner)),
          m_State(std::move(state)) {}
    bool IsEnabled() const override { return m_State->InterstitialEnabled; }
    engine::GameObject* GetPlaceholder() const {
        return m_PlaceholderLifetime.expired() ? nullptr : m_Placeholder;
    }

protected:
    bool IsAdAvailable() const override { return m_Banner->IsAvailable(); }
    void SetAdAvailable(bool available) override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::weak_ptr<BannerController> m_Controller;
    std::shared_ptr<BannerStub> m_Banner;
    std::shared_ptr<const State> m_State;
    engine::GameObject* m_Placeholder = nullptr;
    std::weak_ptr<void> m_PlaceholderLifetime;
};

// On the placeholder: its height may be changed while the game runs.
class BannerStubBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::Injectable<BannerStubBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BannerStub>>;
    void Init(di::Optional<BannerStub> banner) { m_Banner = banner; }

    std::int32_t m_Height = 0;

protected:
    void OnEnable() override;
    void Update(float) override;

private:
    std::weak_ptr<BannerStub> m_Banner;
};

class MediationDebuggerStub final : public IMediationDebugger {
public:
    void Show() override {}
};

// Opens the app store's games page (a setting; empty opens nothing).
class CrossPromoStub final : public ICrossPromo {
public:
    CrossPromoStub(std::shared_ptr<platform::IUrlOpener> opener, std::string gamesPageUrl)
        : m_Opener(std::move(opener)), m_GamesPageUrl(std::move(gamesPageUrl)) {}
    void ReportImpression(CrossPromoApp) override {}
    void OpenStore(CrossPromoApp app) override;
    std::string GetStoreURL(CrossPromoApp) const { return m_GamesPageUrl; }

private:
    std::shared_ptr<platform::IUrlOpener> m_Opener;
    std::string m_GamesPageUrl;
};

// Writes what it would report to the debug log.
class AccumulatedRevenueReporterStub final : public IAccumulatedRevenueReporter {
public:
    void Report(double revenue, std::uint32_t impressionsCount, std::uint32_t retentionDay) override;
};

}  // namespace Ads
