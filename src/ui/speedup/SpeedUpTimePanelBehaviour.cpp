/*
 * Passes the speeds chosen on the buttons to the delegate, and draws the buttons and the pause
 * countdown from what the delegate reports. Awake gives the indicators their action and creates
 * the timer; UpdateView then starts or stops it, and its ticks write the label. Without a delegate
 * the buttons are disabled and the countdown stays hidden.
 */
#include "ui/speedup/SpeedUpTimePanelBehaviour.h"

#include <chrono>
#include <utility>

#include "engine/GameObject.h"
#include "fmt/format.h"

namespace GameView {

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
    // The timer exists only with a label, which is why UpdateView leaves before touching it when
    // there is none.
    if (m_TimerLabel) {
        m_TimerBehaviour = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
        m_TimerBehaviour->SetTimer(
            [this] {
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
            indicator->SetInteractable(m_Delegate && m_Delegate->IsInteractable(indicator->m_Speed));
            indicator->SetActive(m_Delegate && m_Delegate->IsActive(indicator->m_Speed));
        }
    }
    if (!m_TimerLabel) {
        return;
    }
    const bool show = m_Delegate && m_Delegate->IsTimerRunning();
    m_TimerLabel->GetGameObject().SetActive(show);
    if (show && !m_TimerBehaviour->IsStarted()) {
        m_TimerBehaviour->StartTimer();
    } else if (!show && m_TimerBehaviour->IsStarted()) {
        m_TimerBehaviour->StopTimer();
    }
}

std::string SpeedUpTimePanelBehaviour::FormatTime(platform::TimeSpan timeRemain) {
    // The cast drops the fraction: 299.5 s becomes 299, and 299 / 60 with 299 % 60 gives "4:59".
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeRemain).count();
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void SpeedUpTimePanelBehaviour::OnTick(platform::TimeSpan timeRemain) {
    // Hides the label as soon as the time runs out, without waiting for the next UpdateView.
    if (timeRemain > platform::TimeSpan::zero()) {
        m_TimerLabel->SetText(FormatTime(timeRemain));
    } else {
        m_TimerLabel->GetGameObject().SetActive(false);
    }
}

}  // namespace GameView
