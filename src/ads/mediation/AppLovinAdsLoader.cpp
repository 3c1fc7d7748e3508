#include "ads/mediation/AppLovinAdsLoader.h"

#include <chrono>
#include <utility>

namespace Ads {

AppLovinAdsLoader::AppLovinAdsLoader(std::shared_ptr<platform::IAdMediation> service, std::string adUnitId,
                                     std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                                     BackOff backOff, platform::AdFormatEvents& events)
    : m_Service(std::move(service)),
      m_AdUnitID(std::move(adUnitId)),
      m_Dispatcher(dispatcher),
      m_BackOff(std::move(backOff)) {
    m_Subscriptions.push_back(events.Loaded.Subscribe(
        [this](const std::string& id, const platform::AdImpression&) { OnLoaded(id); }));
    m_Subscriptions.push_back(events.LoadFailed.Subscribe(
        [this](const std::string& id, const platform::AdError& error) { OnLoadFailed(id, error); }));
    m_Subscriptions.push_back(
        events.DisplayFailed.Subscribe([this](const std::string& id, const platform::AdError&,
                                              const platform::AdImpression&) { OnEnded(id); }));
    m_Subscriptions.push_back(events.Hidden.Subscribe(
        [this](const std::string& id, const platform::AdImpression&) { OnEnded(id); }));
}

platform::TimeSpan AppLovinAdsLoader::GetCurrentCooldown() const {
    return std::chrono::duration_cast<platform::TimeSpan>(std::chrono::duration<float>(m_LoadCooldown));
}

void AppLovinAdsLoader::Tick(float dt) {
    if (m_LoadCooldown > 0.0f) {
        m_LoadCooldown -= dt;
    }
    TryStartLoading();
}

void AppLovinAdsLoader::TryStartLoading() {
    if (!IsEnabled() || m_Status != LoadingStatus::Idle || !m_Service->IsInitialized() ||
        m_LoadCooldown > 0.0f) {
        return;
    }
    m_Error.reset();
    m_LoadCooldown = 0.0f;
    m_Status = LoadingStatus::Loading;
    StartLoading();
}

void AppLovinAdsLoader::OnLoaded(const std::string& id) {
    if (id != m_AdUnitID) {
        return;
    }
    m_Status = LoadingStatus::Loaded;
    m_LoadAttempt = 0;
    PostUpdate();
}

void AppLovinAdsLoader::OnLoadFailed(const std::string& id, const platform::AdError& error) {
    if (id != m_AdUnitID) {
        return;
    }
    m_Error = Error{error.Code, error.Message};
    m_Status = LoadingStatus::Idle;
    ++m_LoadAttempt;
    m_LoadCooldown = m_BackOff(m_LoadAttempt);
}

void AppLovinAdsLoader::OnEnded(const std::string& id) {
    if (id != m_AdUnitID) {
        return;
    }
    m_Status = LoadingStatus::Idle;
    TryStartLoading();
    PostUpdate();
}

void AppLovinAdsLoader::PostUpdate() {
    if (auto dispatcher = m_Dispatcher.lock()) {
        dispatcher->Post();
    }
}

AppLovinInterstitialLoader::AppLovinInterstitialLoader(
    std::shared_ptr<platform::IAdMediation> service, std::string adUnitId,
    std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher, BackOff backOff,
    std::shared_ptr<const VersionManager> versionManager, std::shared_ptr<const State> state)
    : AppLovinAdsLoader(service, std::move(adUnitId), std::move(dispatcher), std::move(backOff),
                        service->Interstitial()),
      m_VersionManager(std::move(versionManager)),
      m_State(std::move(state)) {}

bool AppLovinInterstitialLoader::IsEnabled() const {
    return m_State->InterstitialEnabled && m_VersionManager->CouldShowInterstitials();
}

AppLovinRewardedVideoLoader::AppLovinRewardedVideoLoader(
    std::shared_ptr<platform::IAdMediation> service, std::string adUnitId,
    std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher, BackOff backOff,
    std::shared_ptr<const RewardedVideoPass> pass, std::shared_ptr<const State> state)
    : AppLovinAdsLoader(service, std::move(adUnitId), std::move(dispatcher), std::move(backOff),
                        service->Rewarded()),
      m_Pass(std::move(pass)),
      m_State(std::move(state)) {}

bool AppLovinRewardedVideoLoader::IsEnabled() const {
    return m_State->RewardedVideoEnabled && !m_Pass->IsActive();
}

}  // namespace Ads
