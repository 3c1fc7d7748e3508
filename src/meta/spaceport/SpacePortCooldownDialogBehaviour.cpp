/*
 * Shows the time left and closes the dialog when the timer is finished, either from the label
 * update or from UpdateView. Both ways meet in CloseOnce, which acts a single time. Cancel leads
 * back to the game scene under a flag of its own.
 */
#include "meta/spaceport/SpacePortCooldownDialogBehaviour.h"

#include <chrono>
#include <cstdio>

namespace SpacePortDialog {

// For 23 h 59 min 5 s the count is 86345 seconds: / 3600 gives 23, / 60 % 60 gives 59 and % 60
// gives 5. A part of a second is dropped, and zero or less reads "00:00:00".
std::string SpacePortCooldownDialogBehaviour::FormatRemain(platform::TimeSpan remain) {
    const long long seconds =
        remain > platform::TimeSpan::zero() ? std::chrono::floor<std::chrono::seconds>(remain).count() : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void SpacePortCooldownDialogBehaviour::UpdateLabel() {
    if (!m_SpacePort || m_IsClosed) {
        return;
    }
    const platform::TimeSpan remain = m_SpacePort->GetRemainTime();
    std::string text = FormatRemain(remain);
    // The text changes once a second at most while counting down, so the frames between leave the
    // widget alone.
    if (TimerLabel && text != m_Shown) {
        TimerLabel->SetText(text);
    }
    m_Shown = std::move(text);
    // Zero left is not enough: with the clock unavailable the timer does not count as finished,
    // and the dialog stays open at zero.
    if (remain <= platform::TimeSpan::zero() && m_SpacePort->IsTimerFinished()) {
        CloseOnce();
    }
}

void SpacePortCooldownDialogBehaviour::UpdateView(bool) {
    if (m_SpacePort && m_SpacePort->IsTimerFinished()) {
        CloseOnce();
    }
}

void SpacePortCooldownDialogBehaviour::CloseOnce() {
    if (m_IsClosed) {
        return;
    }
    // Set before closing, so a call that comes back in while the presenter closes returns at once.
    m_IsClosed = true;
    if (Presenter) {
        Presenter->Close();
    }
}

void SpacePortCooldownDialogBehaviour::Cancel() {
    if (m_IsCancelled) {
        return;
    }
    m_IsCancelled = true;
    if (m_SceneTransfer) {
        m_SceneTransfer->OpenGameScene(true);
    }
}

}  // namespace SpacePortDialog
