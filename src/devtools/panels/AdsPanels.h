/*
 * Declares three development panels over the same ads services: a detailed report that refreshes
 * itself, a switch for the store-version check, and a compact switch that passes state numbers to
 * listeners. Injection calls Init with shared services, and the screen sets the public widget
 * pointers, which the panels use but do not own. Both have to be in place before a panel is first
 * shown if its first draw is to be complete. The panels keep no copy of the ads' flags, so a
 * change made through one is read by the others at their next redraw or post.
 */
#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <memory>
#include <string>

#include "ads/cascade/AppLovinExperiment.h"
#include "ads/gate/VersionManager.h"
#include "ads/interstitial/InterstitialLauncher.h"
#include "ads/mediation/Ads.h"
#include "ads/state/State.h"
#include "ads/state/Timer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "platform/ApplicationInfo.h"

namespace Development {

// The ads' switches, loaders, cooldowns, experiment and store version; printed once a second
// while shown. A loader, clock or gate that is not bound leaves its lines out or reads "Not
// Integrated".
class DevelopmentAdsInfoBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<DevelopmentAdsInfoBehaviour> {
public:
    // Left measures both the time since launch and the time since the last ad against this: 30
    // seconds after either, "01:00" remains.
    static constexpr int CooldownSeconds = 90;

    using Inject =
        di::Deps<Ads::State, di::Optional<Ads::Timer>, di::Optional<ProjectUtils::UpdateDispatcher>,
                 di::Optional<Ads::IInterstitialLoader>, di::Optional<Ads::IRewardedVideoLoader>,
                 di::Optional<Ads::IBannerLoader>, di::Optional<Ads::VersionManager>,
                 di::Optional<Ads::AppLovinExperimentInfo>, di::Optional<Ads::InterstitialLauncher>,
                 di::Optional<platform::ApplicationInfo>>;
    // The parameters stand in the order of the Deps list above, so a new dependency takes the same
    // place in both. The state alone is required; the others may be null.
    void Init(std::shared_ptr<Ads::State> state, di::Optional<Ads::Timer> timer,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
              di::Optional<Ads::IInterstitialLoader> interstitialLoader,
              di::Optional<Ads::IRewardedVideoLoader> rewardedVideoLoader,
              di::Optional<Ads::IBannerLoader> bannerLoader, di::Optional<Ads::VersionManager> versionManager,
              di::Optional<Ads::AppLovinExperimentInfo> experiment,
              di::Optional<Ads::InterstitialLauncher> launcher,
              di::Optional<platform::ApplicationInfo> application) {
        m_State = std::move(state);
        m_Timer = std::move(timer);
        m_Dispatcher = std::move(dispatcher);
        m_InterstitialLoader = std::move(interstitialLoader);
        m_RewardedVideoLoader = std::move(rewardedVideoLoader);
        m_BannerLoader = std::move(bannerLoader);
        m_VersionManager = std::move(versionManager);
        m_Experiment = std::move(experiment);
        m_InterstitialLauncher = std::move(launcher);
        m_Application = std::move(application);
    }

    // Set with the screen; each may be left out.
    engine::widgets::Text* m_TypeLabel = nullptr;
    // Hidden while the next launch is set to take another type than this one.
    engine::GameObject* m_SwitchTypeButton = nullptr;
    engine::widgets::Text* m_StatusLabel = nullptr;
    engine::widgets::Text* m_StatusButtonLabel = nullptr;
    engine::widgets::Text* m_CooldownLabel = nullptr;
    // Shown while interstitials are enabled, whether or not the cooldown is ignored.
    engine::GameObject* m_CooldownButton = nullptr;
    engine::widgets::Text* m_CooldownButtonLabel = nullptr;
    engine::widgets::Text* m_VersionLabel = nullptr;
    // Follows the interstitials' switch, and is left as it is when no version manager is bound.
    engine::GameObject* m_VersionButton = nullptr;
    engine::widgets::Text* m_VersionButtonLabel = nullptr;
    engine::widgets::Text* m_RewardedTypeLabel = nullptr;
    engine::GameObject* m_RewardedSwitchTypeButton = nullptr;
    engine::widgets::Text* m_RewardedStatusLabel = nullptr;
    engine::widgets::Text* m_RewardedStatusButtonLabel = nullptr;
    engine::widgets::Text* m_BannerStatusLabel = nullptr;

    // Does nothing before Init. It can be called at any time, as it only reads the services and
    // writes the widgets.
    void PrintValues();
    // The four switches from here on redraw the panel and post to the dispatcher; the two type
    // switches after them only redraw.
    void SwitchInterstitialState();
    void SwitchInterstitialIgnoreCooldownState();
    void SwitchInterstitialIgnoreVersionState();
    void SwitchRewardedVideoState();
    void SwitchInterstitialType();
    void SwitchRewardedVideoType();

    // "mm:ss" of what is left of the cooldown; "00:00" once it passed.
    static std::string Left(platform::TimeSpan since);
    // "mm:ss" of a time left; "00:00" for none.
    static std::string Remaining(platform::TimeSpan left);
    // Its unit id, status, error and back-off; "Not Integrated" without a loader.
    static std::string LoaderReport(const Ads::IAdsLoader* loader);

protected:
    void OnEnable() override;

private:
    engine::Routine PrintEverySecond();
    void Changed();
    std::string InterstitialCooldowns() const;
    // Needs a bound version manager.
    std::string Versions() const;

    std::shared_ptr<Ads::State> m_State;
    // The timer, loaders, launcher and application info are held as const, since the panel only
    // reads them. The state, dispatcher, version manager and experiment are not, as the switches
    // act on them.
    std::shared_ptr<const Ads::Timer> m_Timer;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<const Ads::IInterstitialLoader> m_InterstitialLoader;
    std::shared_ptr<const Ads::IRewardedVideoLoader> m_RewardedVideoLoader;
    std::shared_ptr<const Ads::IBannerLoader> m_BannerLoader;
    std::shared_ptr<Ads::VersionManager> m_VersionManager;
    std::shared_ptr<Ads::AppLovinExperimentInfo> m_Experiment;
    std::shared_ptr<const Ads::InterstitialLauncher> m_InterstitialLauncher;
    std::shared_ptr<const platform::ApplicationInfo> m_Application;
};

// The store-version gate that keeps interstitials back while a build is in review, and its switch.
class DevelopmentVersionCheckBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DevelopmentVersionCheckBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Ads::VersionManager>>;
    // The manager may be null: the panel then reads "Ignored" and its switch does nothing.
    void Init(di::Optional<Ads::VersionManager> manager) { m_VersionManager = std::move(manager); }

    // Set with the screen.
    engine::widgets::Text* m_InfoLabel = nullptr;
    // Offers the opposite of the present setting: "Ignore Store Version" while the check is on.
    engine::widgets::Text* m_ButtonLabel = nullptr;

    void SwitchVersionCheckState();
    // Public because the panel does not notice when the manager changes elsewhere; whoever changes
    // it calls this to bring the texts up to date.
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::shared_ptr<Ads::VersionManager> m_VersionManager;
    // Keeps OnEnable from drawing before Start has made the first draw.
    bool m_Started = false;
};

// The interstitials' three-step switch (off, on, on without cooldown) for the state labels.
class DevelopmentAdsStateBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<DevelopmentAdsStateBehaviour> {
public:
    using Inject = di::Deps<Ads::State>;
    // Has to come before Start, whose Post reads the state without a check.
    void Init(std::shared_ptr<Ads::State> state) { m_AdsState = std::move(state); }

    // The state and the one a press gives.
    engine::Event<int, int> m_OnInterstitialStateChanged;
    // The same pair for rewarded videos, where 0 is off and 1 is on.
    engine::Event<int, int> m_OnRewardedVideoStateChanged;

    void SwitchInterstitialState();
    void SwitchRewardedVideoState();
    // Sends both events, even when just one of the two states has changed.
    void Post();

    int GetInterstitialState() const;
    // Goes round the three states: 0 gives 1, 1 gives 2, and 2 gives 3 % 3 = 0.
    static int NextInterstitialState(int state) { return (state + 1) % 3; }
    static int NextRewardedVideoState(int state) { return (state + 1) % 2; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::shared_ptr<Ads::State> m_AdsState;
    // Holds back the post of an enable that comes before Start, so listeners get the opening state
    // once.
    bool m_Started = false;
};

}  // namespace Development

#endif
