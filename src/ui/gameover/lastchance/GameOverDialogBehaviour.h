#pragma once

#include <memory>

#include "core/gameover/GameOverTimer.h"
#include "core/gameover/LastChanceDispatcher.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/IRewardedVideoLaunch.h"
#include "shell/dialogs/DialogManager.h"

namespace GameView {

// The dialog "GameOver", the last chance: a video brings the character back; giving up, once
// confirmed, starts the countdown that ends the life unless a video still saves it.
class GameOverDialogBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<GameOverDialogBehaviour> {
public:
    static constexpr const char* ConfirmationDialog = "GameOverConfirmation";

    using Inject = di::Deps<di::Optional<GameCore::GameOverTimer>,
                            di::Optional<GameCore::LastChanceDispatcher>, di::Optional<DialogManager>>;
    void Init(di::Optional<GameCore::GameOverTimer> timer,
              di::Optional<GameCore::LastChanceDispatcher> dispatcher,
              di::Optional<DialogManager> dialogManager);

    // Either or both may be absent.
    Ads::IRewardedVideoLaunch* m_RewardedVideo = nullptr;
    Ads::IRewardedVideoLaunch* m_BigRewardedVideo = nullptr;
    engine::widgets::Button* m_GameOverButton = nullptr;
    engine::GameObject* m_ChoicePanel = nullptr;
    engine::GameObject* m_TimerPanel = nullptr;

    // A video is about to start: the countdown waits, and the choice is back on screen, so a
    // launch that shows no video still leaves the give-up road open.
    bool OnVideoActivated();
    void OnRewardedVideo(bool success);
    void OnDieClick();
    void OnConfirmClick(bool yes);

    bool IsTimerStopped() const { return m_TimerIsStopped; }
    bool WasTimerStarted() const { return m_TimerWasStarted; }

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void StartTimer();
    void ResumeTimer();
    void ShowChoice();
    static void SetActive(engine::GameObject* object, bool active);

    std::shared_ptr<GameCore::GameOverTimer> m_Timer;
    std::shared_ptr<GameCore::LastChanceDispatcher> m_Dispatcher;
    std::shared_ptr<DialogManager> m_DialogManager;
    engine::Subscription m_GiveUpListener;
    bool m_TimerIsStopped = false;
    bool m_TimerWasStarted = false;
    // One game over per countdown, however many frames the scene takes to load.
    bool m_GameOverCalled = false;
};

}  // namespace GameView
