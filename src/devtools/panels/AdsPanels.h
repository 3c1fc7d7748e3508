#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <memory>
#include <string>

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

namespace Development {

// The interstitials' switches and cooldowns; printed once a second while shown.
class DevelopmentAdsInfoBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<DevelopmentAdsInfoBehaviour> {
public:
    static constexpr int CooldownSeconds = 90;

    using Inject =
        di::Deps<Ads::State, di::Optional<Ads::Timer>, di::Optional<ProjectUtils::UpdateDispatcher>>;
    void Init(std::shared_ptr<Ads::State> state, di::Optional<Ads::Timer> timer,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher) {
        m_State = std::move(state);
        m_Timer = std::move(timer);
        m_Dispatcher = std::move(dispatcher);
    }

    // Set with the screen.
    engine::widgets::Text* m_StatusButtonLabel = nullptr;
    engine::widgets::Text* m_CooldownLabel = nullptr;
    engine::widgets::Text* m_CooldownButtonLabel = nullptr;
    engine::GameObject* m_CooldownButton = nullptr;

    void PrintValues();
    void SwitchInterstitialState();
    void SwitchInterstitialIgnoreCooldownState();

    // "mm:ss" of what is left of the cooldown; "00:00" once it passed.
    static std::string Left(platform::TimeSpan since);

protected:
    void OnEnable() override;

private:
    engine::Routine PrintEverySecond();
    void Changed();

    std::shared_ptr<Ads::State> m_State;
    std::shared_ptr<const Ads::Timer> m_Timer;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

// The interstitials' three-step switch (off, on, on without cooldown) for the state labels.
class DevelopmentAdsStateBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<DevelopmentAdsStateBehaviour> {
public:
    using Inject = di::Deps<Ads::State>;
    void Init(std::shared_ptr<Ads::State> state) { m_AdsState = std::move(state); }

    // The state and the one a press gives.
    engine::Event<int, int> m_OnInterstitialStateChanged;
    engine::Event<int, int> m_OnRewardedVideoStateChanged;

    void SwitchInterstitialState();
    void SwitchRewardedVideoState();
    void Post();

    int GetInterstitialState() const;
    static int NextInterstitialState(int state) { return (state + 1) % 3; }
    static int NextRewardedVideoState(int state) { return (state + 1) % 2; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::shared_ptr<Ads::State> m_AdsState;
    bool m_Started = false;
};

}  // namespace Development

#endif
