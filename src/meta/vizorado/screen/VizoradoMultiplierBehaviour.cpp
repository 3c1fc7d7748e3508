/*
 * Shows the time left of the doubled income and opens the offer dialog only while it is off. A
 * countdown component reads the remaining time and reports to OnTick, while each view update sets
 * both the countdown and the holder to the current state.
 */
#include "meta/vizorado/screen/VizoradoMultiplierBehaviour.h"

#include "meta/vizorado/screen/VizoradoTimeText.h"

void VizoradoMultiplierBehaviour::Awake() {
    m_Countdown = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
    // Without a multiplier the time left reads as zero.
    m_Countdown->SetTimer(
        [this] { return m_Multiplier ? m_Multiplier->GetRemainTime() : platform::TimeSpan::zero(); },
        [this](platform::TimeSpan remaining) { OnTick(remaining); });
}

void VizoradoMultiplierBehaviour::UpdateView(bool) {
    const bool active = IsActive();
    if (TimerHolder) {
        TimerHolder->SetActive(active);
    }
    if (m_Countdown) {
        m_Countdown->UpdateTimer(active);
    }
}

void VizoradoMultiplierBehaviour::Press() {
    if (!IsActive() && m_Dialogs) {
        m_Dialogs->Open(DialogName);
    }
}

void VizoradoMultiplierBehaviour::OnTick(platform::TimeSpan remaining) {
    if (TimerText) {
        TimerText->SetText(VizoradoView::FormatMinutesSeconds(remaining));
    }
    if (remaining <= platform::TimeSpan::zero()) {
        // Hidden here at once, without waiting for the update posted below.
        if (TimerHolder) {
            TimerHolder->SetActive(false);
        }
        // The taps pay single again: every view reads the machine anew.
        if (m_Dispatcher) {
            m_Dispatcher->Post();
        }
    }
}
