#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/gate/VersionManager.h"
#include "ads/mediation/Ads.h"
#include "ads/pass/RewardedVideoPass.h"
#include "ads/state/State.h"
#include "engine/Event.h"
#include "frame/ITicker.h"
#include "frame/UpdateDispatcher.h"
#include "platform/ads/AdMediation.h"

namespace Ads {

// Attempt number to seconds of back-off.
using BackOff = std::function<float(std::uint32_t attempt)>;

// Keeps one ad loaded: a load starts whenever the loader is enabled, idle, the service is
// initialised and the back-off is over; a failed load waits 2, 4, 8 ... 64 s, and a success resets
// the count. A disabled loader keeps the ad it has and loads no new one. Over a cascade of ad
// units, each load starts from the first, and "no fill" on one but the last tries the next at once.
class AppLovinAdsLoader : public virtual IAdsLoader, public ProjectUtils::ITicker {
public:
    std::string AdUnitID() const override { return m_AdUnitID; }
    platform::TimeSpan GetCurrentCooldown() const override;
    LoadingStatus GetStatus() const override { return m_Status; }
    std::optional<Error> GetError() const override { return m_Error; }
    void Tick(float dt) override;

protected:
    AppLovinAdsLoader(std::shared_ptr<platform::IAdMediation> service, std::vector<std::string> adUnitIds,
                      std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher, BackOff backOff,
                      platform::AdFormatEvents& events);

    virtual void StartLoading() = 0;
    platform::IAdMediation& Service() const { return *m_Service; }

private:
    void TryStartLoading();
    void OnLoaded(const std::string& id);
    void OnLoadFailed(const std::string& id, const platform::AdError& error);
    void OnEnded(const std::string& id);
    void PostUpdate();
    bool IsOwn(const std::string& id) const;

    std::shared_ptr<platform::IAdMediation> m_Service;
    std::vector<std::string> m_AdUnitIDs;
    // The one tried now.
    std::string m_AdUnitID;
    std::weak_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    BackOff m_BackOff;
    float m_LoadCooldown = 0.0f;
    LoadingStatus m_Status = LoadingStatus::Idle;
    std::uint32_t m_LoadAttempt = 0;
    std::optional<Error> m_Error;
    std::vector<engine::Subscription> m_Subscriptions;
};

// The loaders' rules: interstitials while they are allowed and the store-version gate is open;
// rewarded videos while they are on and no pass is active.
bool InterstitialsMayLoad(const State& state, const VersionManager& versionManager);
bool RewardedVideosMayLoad(const State& state, const RewardedVideoPass& pass);

// The interstitial's loader: enabled while interstitials are allowed and the store-version gate is
// open.
class AppLovinInterstitialLoader final : public AppLovinAdsLoader, public IInterstitialLoader {
public:
    AppLovinInterstitialLoader(std::shared_ptr<platform::IAdMediation> service, std::string adUnitId,
                               std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher, BackOff backOff,
                               std::shared_ptr<const VersionManager> versionManager,
                               std::shared_ptr<const State> state);
    bool IsEnabled() const override;

protected:
    void StartLoading() override { Service().LoadInterstitial(AdUnitID()); }

private:
    std::shared_ptr<const VersionManager> m_VersionManager;
    std::shared_ptr<const State> m_State;
};

// The rewarded video's loader: enabled while rewarded videos are on and no pass is active.
class AppLovinRewardedVideoLoader final : public AppLovinAdsLoader, public IRewardedVideoLoader {
public:
    AppLovinRewardedVideoLoader(std::shared_ptr<platform::IAdMediation> service, std::string adUnitId,
                                std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher, BackOff backOff,
                                std::shared_ptr<const RewardedVideoPass> pass,
                                std::shared_ptr<const State> state);
    bool IsEnabled() const override;

protected:
    void StartLoading() override { Service().LoadRewardedAd(AdUnitID()); }

private:
    std::shared_ptr<const RewardedVideoPass> m_Pass;
    std::shared_ptr<const State> m_State;
};

}  // namespace Ads
