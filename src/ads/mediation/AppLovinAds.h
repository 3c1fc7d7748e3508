/*
 * Adapts the ad-mediation service to the game's own ad interfaces. The interstitial and the
 * rewarded video each serve one ad unit and hold the completion handler from Show until the
 * service reports that the ad ended. The classes that call the service share its ownership, so it
 * lives at least as long as they do.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/Ads.h"
#include "engine/Event.h"
#include "frame/session/IRevenueHandler.h"
#include "platform/ads/AdMediation.h"

namespace Ads {

// The service's impression, as the revenue handlers read it.
class AppLovinAdInfoAdapter final : public IAdInfo {
public:
    explicit AppLovinAdInfoAdapter(platform::AdImpression impression) : m_Impression(std::move(impression)) {}
    std::string GetUnitIdentifier() const override { return m_Impression.AdUnitId; }
    std::string GetFormat() const override { return m_Impression.Format; }
    std::string GetNetworkName() const override { return m_Impression.NetworkName; }

private:
    // An own copy, so the getters do not depend on how long the event's argument lives.
    platform::AdImpression m_Impression;
};

// The interstitial of one ad unit.
class AppLovinInterstitial final : public IInterstitial {
public:
    AppLovinInterstitial(std::shared_ptr<platform::IAdMediation> service, std::string adUnitId);
    bool IsAvailable() const override { return m_Service->IsInterstitialReady(m_AdUnitID); }
    void Show(std::function<void()> completionHandler) override;

private:
    void Finish(const std::string& id);

    std::shared_ptr<platform::IAdMediation> m_Service;
    std::string m_AdUnitID;
    // Empty when no show is running or the caller gave no handler.
    std::function<void()> m_CompletionHandler;
    std::vector<engine::Subscription> m_Subscriptions;
};

// The rewarded video of one ad unit: it completes with whether the service granted the reward
// before the video was hidden.
class AppLovinRewardedVideo final : public IRewardedVideo {
public:
    AppLovinRewardedVideo(std::shared_ptr<platform::IAdMediation> service, std::string adUnitId);
    bool IsAvailable() const override { return m_IsLoaded; }
    void Show(RewardedVideoLocation location, std::function<void(bool)> completionHandler) override;

private:
    void Finish(const std::string& id);

    std::shared_ptr<platform::IAdMediation> m_Service;
    std::string m_AdUnitID;
    std::function<void(bool)> m_CompletionHandler;
    // Belongs to the current show: Show clears it, a reward event for this unit sets it and Finish
    // passes it on.
    bool m_IsRewardReceived = false;
    // Show clears it, so a second Show during the first completes with false at once, unless a
    // Loaded event has come between.
    bool m_IsLoaded = false;
    // Declared last and so destroyed first, while the members its callbacks use still exist.
    std::vector<engine::Subscription> m_Subscriptions;
};

// Opens the service's mediation debugger.
class AppLovinMediationDebugger final : public IMediationDebugger {
public:
    explicit AppLovinMediationDebugger(std::shared_ptr<platform::IAdMediation> service)
        : m_Service(std::move(service)) {}
    void Show() override { m_Service->ShowMediationDebugger(); }

private:
    std::shared_ptr<platform::IAdMediation> m_Service;
};

}  // namespace Ads
