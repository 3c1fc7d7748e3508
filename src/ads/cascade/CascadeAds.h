/*
 * Gives the cascade versions of the interstitial and rewarded-video loaders and of the ads that
 * show what was loaded. The loaders add to AppLovinAdsLoader only the gate that permits loading
 * and the service call for the current unit. The ads share CascadeAppLovinAd, which picks the
 * unit, while each derived class says what ready, show and finish mean for its format. Loader and
 * ad do not know each other: they meet only through the service and must be given the same ad unit
 * ids.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/Ads.h"
#include "ads/mediation/AppLovinAdsLoader.h"
#include "engine/Event.h"
#include "platform/ads/AdMediation.h"

namespace Ads {

// The interstitial loader over an ordered cascade of ad units.
class CascadeAppLovinInterstitialLoader final : public AppLovinAdsLoader, public IInterstitialLoader {
public:
    // The service is copied to the base and not moved, because the same call also uses it to reach
    // the interstitial events and the order in which arguments are evaluated is not fixed.
    CascadeAppLovinInterstitialLoader(std::shared_ptr<platform::IAdMediation> service,
                                      std::vector<std::string> adUnitIds,
                                      std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                                      BackOff backOff, std::shared_ptr<const VersionManager> versionManager,
                                      std::shared_ptr<const State> state)
        : AppLovinAdsLoader(service, std::move(adUnitIds), std::move(dispatcher), std::move(backOff),
                            service->Interstitial()),
          m_VersionManager(std::move(versionManager)),
          m_State(std::move(state)) {}
    // Evaluated anew on each call, so a gate that opens later lets the same loader start without
    // being rebuilt.
    bool IsEnabled() const override { return InterstitialsMayLoad(*m_State, *m_VersionManager); }

protected:
    // AdUnitID is the unit the base class has currently reached in the list. It is asked at each
    // start, so one method serves both the first unit and the ones after it.
    void StartLoading() override { Service().LoadInterstitial(AdUnitID()); }

private:
    std::shared_ptr<const VersionManager> m_VersionManager;
    std::shared_ptr<const State> m_State;
};

// The rewarded-video loader over an ordered cascade of ad units.
class CascadeAppLovinRewardedVideoLoader final : public AppLovinAdsLoader, public IRewardedVideoLoader {
public:
    // As with the interstitial loader, the service has to be copied here because its rewarded
    // events are fetched in the same call.
    CascadeAppLovinRewardedVideoLoader(std::shared_ptr<platform::IAdMediation> service,
                                       std::vector<std::string> adUnitIds,
                                       std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                                       BackOff backOff, std::shared_ptr<const RewardedVideoPass> pass,
                                       std::shared_ptr<const State> state)
        : AppLovinAdsLoader(service, std::move(adUnitIds), std::move(dispatcher), std::move(backOff),
                            service->Rewarded()),
          m_Pass(std::move(pass)),
          m_State(std::move(state)) {}
    // Depends on the pass and the shared state, where interstitials depend on the store version
    // and the shared state.
    bool IsEnabled() const override { return RewardedVideosMayLoad(*m_State, *m_Pass); }

protected:
    void StartLoading() override { Service().LoadRewardedAd(AdUnitID()); }

private:
    std::shared_ptr<const RewardedVideoPass> m_Pass;
    std::shared_ptr<const State> m_State;
};

// An ad over a cascade of ad units: it shows the first one that is ready, and any of them ending
// ends it.
class CascadeAppLovinAd {
public:
    virtual ~CascadeAppLovinAd() = default;

protected:
    // Protected, since this class is only a base. The service must not be null, because Service
    // dereferences it without a check.
    CascadeAppLovinAd(std::shared_ptr<platform::IAdMediation> service, std::vector<std::string> adUnitIds)
        : m_Service(std::move(service)), m_AdUnitIDs(std::move(adUnitIds)) {}

    bool AnyReady() const;
    bool IsOwn(const std::string& id) const;
    // Shows the first ready ad unit, or finishes at once when none is.
    void ShowFirstReady();
    // Must be free of side effects, as it is called for several units both when availability is
    // asked and when a unit is picked.
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    // Called only with an id from this object's own list. The derived classes also have a public
    // Show that takes a handler, and that one leads here through ShowFirstReady.
    virtual void Show(const std::string& adUnitId) = 0;
    // Must cope with being called when no show is running, since the service's events for an own
    // unit lead here at any time.
    virtual void Finish() = 0;
    platform::IAdMediation& Service() const { return *m_Service; }
    // Holds the subscription for as long as the ad exists. The derived constructors pass every
    // subscription they make through here.
    void Keep(engine::Subscription subscription) { m_Subscriptions.push_back(std::move(subscription)); }

private:
    // Declared before the subscriptions, so on destruction the subscriptions go first, while this
    // object still holds the service.
    std::shared_ptr<platform::IAdMediation> m_Service;
    std::vector<std::string> m_AdUnitIDs;
    std::vector<engine::Subscription> m_Subscriptions;
};

class CascadeAppLovinInterstitial final : public CascadeAppLovinAd, public IInterstitial {
public:
    CascadeAppLovinInterstitial(std::shared_ptr<platform::IAdMediation> service,
                                std::vector<std::string> adUnitIds);
    // Asks the service afresh each time, so the answer can change between this call and Show. Show
    // therefore searches again and finishes at once if nothing is ready any more.
    bool IsAvailable() const override { return AnyReady(); }
    void Show(std::function<void()> completionHandler) override;

private:
    bool IsReady(const std::string& adUnitId) const override {
        return Service().IsInterstitialReady(adUnitId);
    }
    void Show(const std::string& adUnitId) override { Service().ShowInterstitial(adUnitId); }
    void Finish() override;

    // Empty while no completion is owed. Finish takes it out before calling it.
    std::function<void()> m_CompletionHandler;
};

// While one show runs no second one starts: a second request completes with false at once and
// leaves the running one to complete its own handler.
class CascadeAppLovinRewardedVideo final : public CascadeAppLovinAd, public IRewardedVideo {
public:
    CascadeAppLovinRewardedVideo(std::shared_ptr<platform::IAdMediation> service,
                                 std::vector<std::string> adUnitIds);
    bool IsAvailable() const override { return AnyReady(); }
    void Show(RewardedVideoLocation location, std::function<void(bool)> completionHandler) override;

private:
    // The own flag is tested first, so while a video runs every unit counts as not ready, even
    // those the service still reports as ready.
    bool IsReady(const std::string& adUnitId) const override {
        return m_IsAvailable && Service().IsRewardedAdReady(adUnitId);
    }
    void Show(const std::string& adUnitId) override;
    void Finish() override;

    std::function<void(bool)> m_CompletionHandler;
    // Belongs to the current show: cleared when it is requested, set by the reward event and read
    // in Finish.
    bool m_IsRewardReceived = false;
    // Always the opposite of m_IsShowing, and both change together. This one hides the units from
    // IsReady, the other turns away a second request.
    bool m_IsAvailable = true;
    bool m_IsShowing = false;
};

}  // namespace Ads
