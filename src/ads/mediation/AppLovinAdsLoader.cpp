/*
 * Drives ad loading as a small state machine: Idle to Loading in TryStartLoading, Loading to
 * Loaded or back to Idle from the service's callbacks, and back to Idle when the ad ends. Tick
 * runs down the back-off and retries, so a loader that was disabled or waiting starts without
 * further prompting once its conditions hold. The subclasses supply the enabled rule, the load
 * call and the event set of their ad format.
 */
#include "ads/mediation/AppLovinAdsLoader.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Ads {

// An empty list becomes one empty id, so that front() has an element to return. m_AdUnitID is read
// from m_AdUnitIDs, so that member must stay declared before it.
AppLovinAdsLoader::AppLovinAdsLoader(std::shared_ptr<platform::IAdMediation> service,
                                     std::vector<std::string> adUnitIds,
                                     std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                                     BackOff backOff, platform::AdFormatEvents& events)
    : m_Service(std::move(service)),
      m_AdUnitIDs(adUnitIds.empty() ? std::vector<std::string>{std::string()} : std::move(adUnitIds)),
      m_AdUnitID(m_AdUnitIDs.front()),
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
    // All state is set before StartLoading, so a result reported from inside that call is not
    // overwritten.
    m_Error.reset();
    m_LoadCooldown = 0.0f;
    m_Status = LoadingStatus::Loading;
    m_AdUnitID = m_AdUnitIDs.front();
    StartLoading();
}

bool AppLovinAdsLoader::IsOwn(const std::string& id) const {
    return std::find(m_AdUnitIDs.begin(), m_AdUnitIDs.end(), id) != m_AdUnitIDs.end();
}

void AppLovinAdsLoader::OnLoaded(const std::string& id) {
    if (!IsOwn(id)) {
        return;
    }
    m_Status = LoadingStatus::Loaded;
    m_LoadAttempt = 0;
    PostUpdate();
}

void AppLovinAdsLoader::OnLoadFailed(const std::string& id, const platform::AdError& error) {
    const auto at = std::find(m_AdUnitIDs.begin(), m_AdUnitIDs.end(), id);
    if (at == m_AdUnitIDs.end()) {
        return;
    }
    // With units a, b and c, no fill on a requests b while the status stays Loading and the
    // attempt count is untouched. No fill on c, or another error on any unit, ends the load and
    // starts the back-off.
    if (error.Code == platform::IAdMediation::NoFillErrorCode && at + 1 != m_AdUnitIDs.end()) {
        m_AdUnitID = *(at + 1);
        StartLoading();
        return;
    }
    m_Error = Error{error.Code, error.Message};
    m_Status = LoadingStatus::Idle;
    // Raised before the call because the back-off counts from 1: the first failure gives 2^1 = 2
    // seconds with GetReloadAdCooldown.
    ++m_LoadAttempt;
    m_LoadCooldown = m_BackOff(m_LoadAttempt);
}

void AppLovinAdsLoader::OnEnded(const std::string& id) {
    if (!IsOwn(id)) {
        return;
    }
    // Idle first, or TryStartLoading would return at once. The post comes last, so observers see
    // the state after the restart.
    m_Status = LoadingStatus::Idle;
    TryStartLoading();
    PostUpdate();
}

void AppLovinAdsLoader::PostUpdate() {
    // The dispatcher is held weakly, so the loader does not keep it alive and posts nothing once
    // it is gone.
    if (auto dispatcher = m_Dispatcher.lock()) {
        dispatcher->Post();
    }
}

// service is copied, not moved, into the base call because the same call also reads
// service->Interstitial(), and the order of argument evaluation is unspecified.
AppLovinInterstitialLoader::AppLovinInterstitialLoader(
    std::shared_ptr<platform::IAdMediation> service, std::string adUnitId,
    std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher, BackOff backOff,
    std::shared_ptr<const VersionManager> versionManager, std::shared_ptr<const State> state)
    : AppLovinAdsLoader(service, {std::move(adUnitId)}, std::move(dispatcher), std::move(backOff),
                        service->Interstitial()),
      m_VersionManager(std::move(versionManager)),
      m_State(std::move(state)) {}

bool InterstitialsMayLoad(const State& state, const VersionManager& versionManager) {
    return state.InterstitialEnabled && versionManager.CouldShowInterstitials();
}

bool RewardedVideosMayLoad(const State& state, const RewardedVideoPass& pass) {
    return state.RewardedVideoEnabled && !pass.IsActive();
}

bool AppLovinInterstitialLoader::IsEnabled() const {
    return InterstitialsMayLoad(*m_State, *m_VersionManager);
}

AppLovinRewardedVideoLoader::AppLovinRewardedVideoLoader(
    std::shared_ptr<platform::IAdMediation> service, std::string adUnitId,
    std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher, BackOff backOff,
    std::shared_ptr<const RewardedVideoPass> pass, std::shared_ptr<const State> state)
    : AppLovinAdsLoader(service, {std::move(adUnitId)}, std::move(dispatcher), std::move(backOff),
                        service->Rewarded()),
      m_Pass(std::move(pass)),
      m_State(std::move(state)) {}

bool AppLovinRewardedVideoLoader::IsEnabled() const {
    return RewardedVideosMayLoad(*m_State, *m_Pass);
}

}  // namespace Ads
