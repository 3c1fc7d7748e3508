/*
 * Runs the last chance as a small state machine over two panels, choice and countdown. Giving up
 * opens a confirmation, whose yes starts the timer; Update then waits for the timer to run out and
 * tells the dispatcher once. A video holds the countdown, and its result either resurrects,
 * restarts the countdown or returns to the choice.
 */
#include "ui/gameover/lastchance/GameOverDialogBehaviour.h"

#include <utility>

#include "ui/gameover/lastchance/GameOverConfirmationBehaviour.h"

namespace GameView {

// A dependency that is absent leaves a null pointer, so each use below checks first.
void GameOverDialogBehaviour::Init(di::Optional<GameCore::GameOverTimer> timer,
                                   di::Optional<GameCore::LastChanceDispatcher> dispatcher,
                                   di::Optional<DialogManager> dialogManager) {
    m_Timer = std::move(timer);
    m_Dispatcher = std::move(dispatcher);
    m_DialogManager = std::move(dialogManager);
}

void GameOverDialogBehaviour::Start() {
    if (m_GameOverButton) {
        m_GiveUpListener = m_GameOverButton->OnClick.Subscribe([this] { OnDieClick(); });
    }
    SetActive(m_ChoicePanel, true);
    SetActive(m_TimerPanel, false);
    for (Ads::IRewardedVideoLaunch* video : {m_RewardedVideo, m_BigRewardedVideo}) {
        if (video) {
            video->SetActivationHandler([this] { return OnVideoActivated(); });
            video->SetCompletionHandler([this](bool success) { OnRewardedVideo(success); });
        }
    }
}

void GameOverDialogBehaviour::OnDestroy() {
    m_GiveUpListener.Reset();
}

bool GameOverDialogBehaviour::OnVideoActivated() {
    // Held before the video starts, so that the timer running out behind it cannot end the game.
    m_TimerIsStopped = true;
    SetActive(m_TimerPanel, false);
    // A launch that cannot show a video reports nothing: the give-up button stays reachable.
    SetActive(m_ChoicePanel, true);
    return true;
}

void GameOverDialogBehaviour::OnRewardedVideo(bool success) {
    if (success) {
        if (m_Dispatcher) {
            m_Dispatcher->Resurrect();
        }
        // The panels stay as they are; closing the dialog is left to the resurrection handlers.
        return;
    }
    // Stays true after the first confirmation, so a later failed video restarts the countdown even
    // though the launch had brought the choice back.
    if (m_TimerWasStarted) {
        ResumeTimer();
    } else {
        // Never confirmed: the choice again, not a countdown that could never end the game.
        ShowChoice();
    }
}

void GameOverDialogBehaviour::OnDieClick() {
    if (!m_DialogManager) {
        return;
    }
    if (auto* confirmation = m_DialogManager->Open<GameOverConfirmationBehaviour>(ConfirmationDialog)) {
        confirmation->SetCallBack([this](bool yes) { OnConfirmClick(yes); });
    }
}

void GameOverDialogBehaviour::OnConfirmClick(bool yes) {
    if (yes) {
        StartTimer();
    }
    if (m_DialogManager) {
        // Closes the confirmation for either answer; this dialog belongs to another manager.
        m_DialogManager->Close();
    }
}

void GameOverDialogBehaviour::StartTimer() {
    if (m_Timer) {
        m_Timer->Start();
    }
    SetActive(m_ChoicePanel, false);
    m_TimerWasStarted = true;
    // A launch that showed no video left the countdown stopped; a confirmation runs it again.
    m_TimerIsStopped = false;
    m_GameOverCalled = false;
    if (m_Dispatcher) {
        m_Dispatcher->StartTimer();
    }
    SetActive(m_TimerPanel, true);
}

void GameOverDialogBehaviour::ResumeTimer() {
    if (m_Timer) {
        // Starts the timer anew: a video that fails with 3 seconds left gives the full time again.
        m_Timer->Start();
    }
    m_TimerIsStopped = false;
    m_GameOverCalled = false;
    SetActive(m_TimerPanel, true);
    SetActive(m_ChoicePanel, false);
}

void GameOverDialogBehaviour::ShowChoice() {
    m_TimerIsStopped = true;
    SetActive(m_TimerPanel, false);
    SetActive(m_ChoicePanel, true);
}

void GameOverDialogBehaviour::Update(float) {
    if (!m_TimerWasStarted || m_TimerIsStopped || m_GameOverCalled || !m_Timer || m_Timer->IsActive()) {
        return;
    }
    // Set before the call, so a repeated Update cannot report the same end twice.
    m_GameOverCalled = true;
    if (m_Dispatcher) {
        m_Dispatcher->GameOver();
    }
}

void GameOverDialogBehaviour::SetActive(engine::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace GameView
