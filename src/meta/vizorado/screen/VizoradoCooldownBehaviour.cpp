/*
 * Ties together the machine's own timer, which holds the period and the time left, a countdown
 * component that ticks the display, and the layer that shows it. Running out of energy, or opening
 * the screen on an empty machine, starts the wait; the end of the time or a refill closes it. The
 * layer is hidden on the refilled event, not by the code that ends the time.
 */
#include "meta/vizorado/screen/VizoradoCooldownBehaviour.h"

#include "engine/GameObject.h"
#include "meta/vizorado/screen/VizoradoTimeText.h"

namespace VizoradoView {

void VizoradoCooldownBehaviour::Awake() {
    SetLayerShown(false);
    m_Countdown = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
    m_Countdown->SetTimer(
        [this] {
            return m_Vizorado ? m_Vizorado->GetTimer().GetRemainingTime() : platform::TimeSpan::zero();
        },
        [this](platform::TimeSpan remaining) { OnTick(remaining); });
    if (m_Energy) {
        m_Empty = m_Energy->EmptyEvent.Subscribe([this] {
            if (m_Values) {
                StartTimer(m_Values->GetCooldownTime());
            }
        });
        // A speed-up may refill before the countdown ends it.
        m_Refilled = m_Energy->RefilledEvent.Subscribe([this] {
            if (m_Countdown) {
                m_Countdown->StopTimer();
            }
            SetLayerShown(false);
        });
    }
}

void VizoradoCooldownBehaviour::OnEnable() {
    if (!m_Energy || !m_Vizorado) {
        return;
    }
    // A load may have refilled the machine without a notice while the screen was shut.
    if (m_Energy->HasEnergy()) {
        SetLayerShown(false);
        return;
    }
    Vizorado::VizoradoCooldownTimer& timer = m_Vizorado->GetTimer();
    if (timer.IsTimeUp()) {
        StopAndRefill();
        return;
    }
    const platform::TimeSpan remaining = timer.GetRemainingTime();
    // When the timer is not up but reports nothing left, the full period runs instead; with 30 s
    // left the countdown goes on from 00:30.
    StartTimer(remaining > platform::TimeSpan::zero() ? remaining : timer.GetPeriod());
}

void VizoradoCooldownBehaviour::StartTimer(platform::TimeSpan period) {
    if (!m_Vizorado) {
        return;
    }
    SetLayerShown(true);
    Vizorado::VizoradoCooldownTimer& timer = m_Vizorado->GetTimer();
    timer.SetPeriod(period);
    timer.Start();
    if (m_Countdown) {
        m_Countdown->StartTimer();
    }
    // The first reading is written here, without animation, so the text does not wait for the
    // first tick.
    ShowTime(timer.GetRemainingTime(), false);
}

void VizoradoCooldownBehaviour::OnTick(platform::TimeSpan remaining) {
    ShowTime(remaining, true);
    if (remaining <= platform::TimeSpan::zero()) {
        StopAndRefill();
    }
}

void VizoradoCooldownBehaviour::StopAndRefill() {
    if (m_Countdown) {
        // Both timers are stopped before the refill, whose event then hides the layer.
        m_Countdown->StopTimer();
    }
    if (m_Vizorado) {
        m_Vizorado->GetTimer().Stop();
    }
    if (Refiller) {
        Refiller->Refill();
    }
}

void VizoradoCooldownBehaviour::ShowTime(platform::TimeSpan remaining, bool animate) {
    if (TimerText) {
        TimerText->SetText(FormatMinutesSeconds(remaining));
    }
    if (Progress) {
        Progress->UpdateValues(remaining, animate);
    }
}

}  // namespace VizoradoView
