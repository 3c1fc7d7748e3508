/*
 * Drives the speed buttons, the speed panel and the speed dialogs. A tap goes from an indicator
 * through its m_Action to the panel, which passes the speed to its delegate. The way back is
 * UpdateView, which asks the delegate about each speed and repaints the indicators and the timer
 * label. A dialog works on the speed manager instead and closes itself once its own speed is the
 * current one. Dependencies arrive through Init, and most may be null, which leaves the view idle.
 */
#include "ui/speedup/SpeedUpTimeBehaviours.h"

#include <chrono>
#include <utility>

#include "engine/GameObject.h"
#include "fmt/format.h"
#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"

namespace GameView {

void SpeedUpTimeIndicatorBehaviour::Awake() {
    if (m_Button) {
        // The subscription is kept in a member because the handler captures this.
        m_Clicked = m_Button->OnClick.Subscribe([this] { Activate(); });
    }
}

void SpeedUpTimeIndicatorBehaviour::SetActive(bool active) {
    if (!m_Target) {
        return;
    }
    // Active means the current speed, not one that can be tapped; SetInteractable covers that
    // separately.
    const State& state = active ? m_ActiveState : m_NormalState;
    m_Target->GetRectTransform().SetLocalScale({state.m_Scale, state.m_Scale});
    m_Target->SetColour(state.m_Color);
}

void SpeedUpTimeIndicatorBehaviour::SetInteractable(bool interactable) {
    if (m_Button) {
        m_Button->SetInteractable(interactable);
    }
}

void SpeedUpTimeIndicatorBehaviour::Activate() {
    // Empty until the panel's Awake fills it, so an indicator outside a panel ignores taps.
    if (m_Action) {
        m_Action(m_Speed);
    }
}

void SpeedUpTimePanelBehaviour::Init(di::Optional<IDelegate> delegate,
                                     std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Delegate = std::move(delegate);
    m_Dispatcher = std::move(dispatcher);
}

void SpeedUpTimePanelBehaviour::Awake() {
    for (SpeedUpTimeIndicatorBehaviour* indicator : m_Indicators) {
        if (indicator) {
            indicator->m_Action = [this](GameSpeed speed) { Activate(speed); };
        }
    }
    // The timer behaviour exists only when there is a label to write to. UpdateView and OnTick
    // rely on this pairing, so the label has to be set before Awake.
    if (m_TimerLabel) {
        m_TimerBehaviour = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
        m_TimerBehaviour->SetTimer(
            [this] {
                // Without a delegate the remaining time is zero, which OnTick treats as finished.
                return m_Delegate ? platform::TimeSpan(m_Delegate->GetTimeRemain()) : platform::TimeSpan();
            },
            [this](platform::TimeSpan timeRemain) { OnTick(timeRemain); });
    }
}

void SpeedUpTimePanelBehaviour::Activate(GameSpeed speed) {
    if (m_Delegate) {
        m_Delegate->SetSpeed(speed, &GetRectTransform());
    }
}

void SpeedUpTimePanelBehaviour::UpdateView(bool) {
    for (SpeedUpTimeIndicatorBehaviour* indicator : m_Indicators) {
        if (indicator) {
            // Without a delegate both answers are false: the buttons are disabled and take the
            // normal look.
            indicator->SetInteractable(m_Delegate && m_Delegate->IsInteractable(indicator->m_Speed));
            indicator->SetActive(m_Delegate && m_Delegate->IsActive(indicator->m_Speed));
        }
    }
    if (!m_TimerLabel) {
        return;
    }
    const bool show = m_Delegate && m_Delegate->IsTimerRunning();
    m_TimerLabel->GetGameObject().SetActive(show);
    // Started or stopped only when the state differs, so repeated updates during one pause leave a
    // running timer alone.
    if (show && !m_TimerBehaviour->IsStarted()) {
        m_TimerBehaviour->StartTimer();
    } else if (!show && m_TimerBehaviour->IsStarted()) {
        m_TimerBehaviour->StopTimer();
    }
}

std::string SpeedUpTimePanelBehaviour::FormatTime(platform::TimeSpan timeRemain) {
    // The cast drops fractions: 125.9 s becomes 125, and 125 / 60 and 125 % 60 give "2:05". There
    // is no hour part, so 3725 s reads "62:05".
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeRemain).count();
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void SpeedUpTimePanelBehaviour::OnTick(platform::TimeSpan timeRemain) {
    if (timeRemain > platform::TimeSpan::zero()) {
        m_TimerLabel->SetText(FormatTime(timeRemain));
    } else {
        // The label goes away at zero by itself, without waiting for the next UpdateView.
        m_TimerLabel->GetGameObject().SetActive(false);
    }
}

void SpeedUpTimeDialogBehaviour::Init(di::Optional<SpeedUpManager> manager,
                                      di::Optional<IDialogPresenter> presenter,
                                      di::Optional<LocalizationUtils::Localization> localization,
                                      di::Optional<IDelegate> delegate,
                                      std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_SpeedUpManager = std::move(manager);
    m_DialogPresenter = std::move(presenter);
    m_Localization = std::move(localization);
    m_Delegate = std::move(delegate);
    m_Dispatcher = std::move(dispatcher);
}

Ads::RewardedVideoLocation SpeedUpTimeDialogBehaviour::GetVideoLocation() const {
    switch (m_Speed) {
        case GameSpeed::Zero:
            return Ads::RewardedVideoLocation::TimeStop;
        case GameSpeed::First:
            return Ads::RewardedVideoLocation::TimeSpeedUp;
        default:
            return Ads::RewardedVideoLocation::None;
    }
}

void SpeedUpTimeDialogBehaviour::Start() {
    if (m_MessageLabel && m_Localization && m_Delegate) {
        // The effect's length is read once, when the dialog starts; later updates do not rewrite
        // the message.
        const TextUtils::FormatArg args[] = {
            TextUtils::FormatArg(m_Delegate->GetLimitedUseDuration(m_Speed))};
        m_MessageLabel->SetText(
            LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_MessageFormat, args));
    }
    ObserverBehaviour::Start();
}

void SpeedUpTimeDialogBehaviour::UpdateView(bool) {
    if (!m_SpeedUpManager || !m_Delegate) {
        return;
    }
    // Comes before the comparison below, so a player with unlimited use gets the speed and the
    // dialog can close within the same update.
    if (m_Delegate->HasUnlimitedUse()) {
        m_SpeedUpManager->SetSpeedPermanently(m_Speed);
    }
    if (m_SpeedUpManager->GetCurrentSpeed() == m_Speed) {
        Close();
    } else if (m_LimitedUsePanel) {
        m_LimitedUsePanel->SetActive(m_Delegate->IsLimitedUseAvailable(m_Speed));
    }
}

void SpeedUpTimeDialogBehaviour::Close() {
    // Once: a later post while it hides would close whatever shows next.
    if (!m_Closing && m_DialogPresenter) {
        // Set before the call, so that an update arriving from inside the presenter's Close finds
        // it already true. Without a presenter it stays false.
        m_Closing = true;
        m_DialogPresenter->Close();
    }
}

void SpeedUpTimeDialogBehaviour::Activate() {
    // Closing is left to UpdateView, which compares the current speed with m_Speed.
    if (m_SpeedUpManager) {
        m_SpeedUpManager->SetSpeed(m_Speed);
    }
}

}  // namespace GameView
