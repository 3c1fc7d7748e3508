/*
 * Runs a show over a cascade of ad units from the request to the one call of the completion
 * handler. A public Show stores the handler and calls ShowFirstReady, which either shows a unit or
 * calls Finish straight away. Otherwise Finish comes from the service's Hidden or DisplayFailed
 * event, filtered by IsOwn because those events carry the ids of other ads too.
 */
#include "ads/cascade/CascadeAds.h"

#include <algorithm>
#include <utility>

namespace Ads {

// Asks the derived class about each unit in turn and stops at the first ready one. An empty list
// gives false.
bool CascadeAppLovinAd::AnyReady() const {
    return std::any_of(m_AdUnitIDs.begin(), m_AdUnitIDs.end(),
                       [this](const std::string& id) { return IsReady(id); });
}

bool CascadeAppLovinAd::IsOwn(const std::string& id) const {
    return std::find(m_AdUnitIDs.begin(), m_AdUnitIDs.end(), id) != m_AdUnitIDs.end();
}

// The order of the list is the priority: with i2 and i3 ready out of i1, i2, i3, it shows i2.
void CascadeAppLovinAd::ShowFirstReady() {
    const auto ready = std::find_if(m_AdUnitIDs.begin(), m_AdUnitIDs.end(),
                                    [this](const std::string& id) { return IsReady(id); });
    if (ready == m_AdUnitIDs.end()) {
        Finish();
        return;
    }
    Show(*ready);
}

CascadeAppLovinInterstitial::CascadeAppLovinInterstitial(std::shared_ptr<platform::IAdMediation> service,
                                                         std::vector<std::string> adUnitIds)
    : CascadeAppLovinAd(std::move(service), std::move(adUnitIds)) {
    auto& events = Service().Interstitial();
    // The id is only compared with the list and not with the unit being shown, so i3 failing to
    // display ends a show that was started on i2.
    auto finish = [this](const std::string& id) {
        if (IsOwn(id)) {
            Finish();
        }
    };
    Keep(events.Hidden.Subscribe(
        [finish](const std::string& id, const platform::AdImpression&) { finish(id); }));
    Keep(events.DisplayFailed.Subscribe([finish](const std::string& id, const platform::AdError&,
                                                 const platform::AdImpression&) { finish(id); }));
}

void CascadeAppLovinInterstitial::Show(std::function<void()> completionHandler) {
    // Stored before ShowFirstReady, because with no unit ready Finish runs inside that call and
    // needs the handler.
    m_CompletionHandler = std::move(completionHandler);
    ShowFirstReady();
}

void CascadeAppLovinInterstitial::Finish() {
    // Taking the handler out first means it runs once: a second ending event finds none and does
    // nothing. It also lets the handler call Show again without its new handler being cleared
    // afterwards.
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) {
        handler();
    }
}

CascadeAppLovinRewardedVideo::CascadeAppLovinRewardedVideo(std::shared_ptr<platform::IAdMediation> service,
                                                           std::vector<std::string> adUnitIds)
    : CascadeAppLovinAd(std::move(service), std::move(adUnitIds)) {
    auto& events = Service().Rewarded();
    auto finish = [this](const std::string& id) {
        if (IsOwn(id)) {
            Finish();
        }
    };
    Keep(events.Hidden.Subscribe(
        [finish](const std::string& id, const platform::AdImpression&) { finish(id); }));
    Keep(events.DisplayFailed.Subscribe([finish](const std::string& id, const platform::AdError&,
                                                 const platform::AdImpression&) { finish(id); }));
    // Only notes the reward. The handler learns of it in Finish, so the reward has to arrive
    // before the event that ends the show.
    Keep(Service().RewardReceived().Subscribe([this](const std::string& id, const platform::AdImpression&) {
        if (IsOwn(id)) {
            m_IsRewardReceived = true;
        }
    }));
}

void CascadeAppLovinRewardedVideo::Show(RewardedVideoLocation, std::function<void(bool)> completionHandler) {
    // Must come before the stored handler is replaced, or the running show would lose its own. An
    // empty handler is allowed and is simply not called.
    if (m_IsShowing) {
        if (completionHandler) {
            completionHandler(false);
        }
        return;
    }
    m_CompletionHandler = std::move(completionHandler);
    // Cleared for each show, so a reward from an earlier one cannot count again, and a show with
    // nothing ready completes with false.
    m_IsRewardReceived = false;
    ShowFirstReady();
}

void CascadeAppLovinRewardedVideo::Show(const std::string& adUnitId) {
    // The flags are set before the service is called, so that an ending event raised during that
    // call resets them and is not overwritten.
    m_IsAvailable = false;
    m_IsShowing = true;
    Service().ShowRewardedAd(adUnitId);
}

void CascadeAppLovinRewardedVideo::Finish() {
    // The flags are reset before the handler runs, so a handler that asks for another video at
    // once is not turned away as a second request.
    m_IsAvailable = true;
    m_IsShowing = false;
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) {
        handler(m_IsRewardReceived);
    }
}

}  // namespace Ads
