#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/gameover/LastChance.h"
#include "di/Deps.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/Injectable.h"
#include "frame/objects/TemplateSource.h"
#include "ui/ads/IRewardedVideoLaunch.h"
#include "shell/dialogs/DialogManager.h"
#include "ui/gameover/GameOverSystem.h"
#include "util/localization/Localization.h"

namespace engine {
class Templates;
}

namespace GameView {

// The dialog "GameOverConfirmation": yes calls back with true, no and close with false.
class GameOverConfirmationBehaviour final : public engine::Behaviour {
public:
    engine::widgets::Button* m_YesButton = nullptr;
    engine::widgets::Button* m_NoButton = nullptr;
    engine::widgets::Button* m_CloseButton = nullptr;

    void SetCallBack(std::function<void(bool)> callback) { m_CallBack = std::move(callback); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CallBack(bool yes);

    std::function<void(bool)> m_CallBack;
    std::vector<engine::Subscription> m_Listeners;
};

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

// The countdown's bar: empties as the time runs out; left alone while no countdown runs.
class GameOverTimerBarBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<GameOverTimerBarBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::GameOverTimer>>;
    void Init(di::Optional<GameCore::GameOverTimer> timer) { m_Timer = std::move(timer); }

    engine::widgets::Image* m_Target = nullptr;

protected:
    void Update(float dt) override;

private:
    std::shared_ptr<GameCore::GameOverTimer> m_Timer;
};

// The countdown's colour: start to middle over the first half, middle to end over the second.
class GameOverTimerColorBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<GameOverTimerColorBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::GameOverTimer>>;
    void Init(di::Optional<GameCore::GameOverTimer> timer) { m_Timer = std::move(timer); }

    engine::Rgba m_StartColor{0x4C, 0xAF, 0x50, 0xFF};
    engine::Rgba m_MidColor{0xFF, 0xC1, 0x07, 0xFF};
    engine::Rgba m_EndColor{0xF4, 0x43, 0x36, 0xFF};
    std::vector<engine::widgets::Graphic*> m_Targets;

    // completion 0..1.
    engine::Rgba ColorAt(double completion) const;

protected:
    void Update(float dt) override;

private:
    std::shared_ptr<GameCore::GameOverTimer> m_Timer;
};

// The countdown's seconds left, as "0:07"; zero without a timer.
class GameOverTimerLabelBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<GameOverTimerLabelBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::GameOverTimer>>;
    void Init(di::Optional<GameCore::GameOverTimer> timer) { m_Timer = std::move(timer); }

    static std::string Format(double seconds);

protected:
    void Update(float dt) override;

private:
    std::shared_ptr<GameCore::GameOverTimer> m_Timer;
};

// A label that shows the translation of its key when it starts; the key while none is loaded.
class GameOverTextBehaviour final : public engine::Behaviour,
                                    public ProjectUtils::Injectable<GameOverTextBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    std::string m_Key;

protected:
    void Start() override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

// The button of the dialog "Restart" and of the game-over scene: a new character.
class RestartGameButtonBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<RestartGameButtonBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::ISceneTransfer>>;
    void Init(di::Optional<ProjectUtils::ISceneTransfer> transfer) { m_Transfer = std::move(transfer); }

    void RestartGame();

protected:
    void Awake() override;

private:
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_Transfer;
    engine::Subscription m_Clicked;
};

// A wrapping label on object showing the translation of key (none when key is empty).
engine::widgets::Text* AddGameOverText(engine::GameObject& object, const std::string& key, int size,
                                       engine::Rgba colour);

struct GameOverDialogTemplates {
    static constexpr const char* GameOver = "Prefabs/GameOverDialogPanel";
    static constexpr const char* Confirmation = "Prefabs/GameOverConfirmationDialogPanel";
    static constexpr const char* Restart = "Prefabs/RestartDialogPanel";
    static constexpr const char* HardModeRestart = "Prefabs/HardModeRestartDialogPanel";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {GameOverDialogBehaviour::ConfirmationDialog, Confirmation},
        {GameOverTrigger::DialogName, GameOver},
        // A life in hard mode shows its own panel.
        {"Restart", Restart, HardModeRestart},
    };

    static void Register(engine::Templates& templates);
    // The last-chance panel: "ChoicePanel" with "GiveUpButton", and "TimerPanel" with the
    // countdown's bar ("Track/Fill") and seconds ("Seconds").
    static void BuildGameOver(engine::GameObject& root);
};

}  // namespace GameView
