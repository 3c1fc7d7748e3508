/*
 * Shows full-screen ads through the mediation service and turns its events into one completion
 * call per show. Show stores the handler, the service later reports Hidden or DisplayFailed, and
 * Finish takes the handler out and calls it. The events carry the id of an ad unit, so each object
 * ignores those of other units.
 */
#include "ads/mediation/AppLovinAds.h"

#include <utility>

namespace Ads {

AppLovinInterstitial::AppLovinInterstitial(std::shared_ptr<platform::IAdMediation> service,
                                           std::string adUnitId)
    : m_Service(std::move(service)), m_AdUnitID(std::move(adUnitId)) {
    auto& events = m_Service->Interstitial();
    m_Subscriptions.push_back(events.Hidden.Subscribe(
        [this](const std::string& id, const platform::AdImpression&) { Finish(id); }));
    m_Subscriptions.push_back(
        events.DisplayFailed.Subscribe([this](const std::string& id, const platform::AdError&,
                                              const platform::AdImpression&) { Finish(id); }));
}

void AppLovinInterstitial::Show(std::function<void()> completionHandler) {
    if (!IsAvailable()) {
        if (completionHandler) {
            completionHandler();
        }
        return;
    }
    // Stored before the call to the service, so an end reported from inside that call still finds
    // it.
    m_CompletionHandler = std::move(completionHandler);
    m_Service->ShowInterstitial(m_AdUnitID);
}

void AppLovinInterstitial::Finish(const std::string& id) {
    if (id != m_AdUnitID) {
        return;
    }
    // Emptied before the call, so a second end event finds nothing to run and a handler that calls
    // Show again does not have its new handler wiped.
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) {
        handler();
    }
}

AppLovinRewardedVideo::AppLovinRewardedVideo(std::shared_ptr<platform::IAdMediation> service,
                                             std::string adUnitId)
    : m_Service(std::move(service)), m_AdUnitID(std::move(adUnitId)) {
    // An ad loaded before this object existed sends it no Loaded event, so the first state is
    // asked for.
    m_IsLoaded = m_Service->IsRewardedAdReady(m_AdUnitID);
    auto& events = m_Service->Rewarded();
    m_Subscriptions.push_back(
        events.Loaded.Subscribe([this](const std::string& id, const platform::AdImpression&) {
            if (id == m_AdUnitID) {
                m_IsLoaded = true;
            }
        }));
    m_Subscriptions.push_back(events.Hidden.Subscribe(
        [this](const std::string& id, const platform::AdImpression&) { Finish(id); }));
    m_Subscriptions.push_back(
        events.DisplayFailed.Subscribe([this](const std::string& id, const platform::AdError&,
                                              const platform::AdImpression&) { Finish(id); }));
    m_Subscriptions.push_back(
        m_Service->RewardReceived().Subscribe([this](const std::string& id, const platform::AdImpression&) {
            if (id == m_AdUnitID) {
                m_IsRewardReceived = true;
            }
        }));
}

void AppLovinRewardedVideo::Show(RewardedVideoLocation, std::function<void(bool)> completionHandler) {
    if (!m_IsLoaded) {
        if (completionHandler) {
            completionHandler(false);
        }
        return;
    }
    m_CompletionHandler = std::move(completionHandler);
    // Clears a reward left from the previous show, or one that arrived after its end; otherwise
    // this show could complete with true unearned.
    m_IsRewardReceived = false;
    m_IsLoaded = false;
    m_Service->ShowRewardedAd(m_AdUnitID);
}

void AppLovinRewardedVideo::Finish(const std::string& id) {
    if (id != m_AdUnitID) {
        return;
    }
    // Refreshed before the handler runs, so a handler that reads IsAvailable or calls Show sees
    // the service's present state.
    m_IsLoaded = m_Service->IsRewardedAdReady(m_AdUnitID);
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) {
        handler(m_IsRewardReceived);
    }
}

}  // namespace Ads
