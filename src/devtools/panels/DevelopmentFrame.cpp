/*
 * Small behaviours for the development screens, covering visibility, push notifications, time
 * shifts, a test crash, the mediation debugger, the version text and state labels. Most pass a
 * press on to an injected service, or turn a service's state into text, and put up with a missing
 * one. The push panel has more to it: it polls for authorization, and the setting it flips is the
 * one the scheduler reads when asked for times.
 */
#include "devtools/panels/DevelopmentFrame.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <chrono>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/routine/Instruction.h"

namespace Development {

void DevelopmentVisibilityBehaviour::Start() {
    if (IsDevelopmentMode()) {
        GetGameObject().SetActive(true);
    } else {
        // Destroyed and not just hidden, so nothing can activate the object again outside
        // development mode.
        GetGameObject().Destroy();
    }
}

std::vector<platform::LocalDateTime> DevelopmentPushNotificationsScheduler::GetNotificationsTimes() const {
    if (!m_Settings->IsActive) {
        return {};
    }
    // Going through a count of seconds carries the delay over midnight or the end of a month. The
    // time is worked out from the present on each call, so it moves on with the clock.
    return {PushNotifications::FromLocalSeconds(PushNotifications::ToLocalSeconds(m_Clock->Now()) +
                                                DelaySeconds)};
}

void DevelopmentPushNotificationsBehaviour::OnEnable() {
    Refresh();
    if (m_Notifications && !m_Notifications->IsAuthorized()) {
        StartRoutine(WaitForAuthorization());
    }
}

engine::Routine DevelopmentPushNotificationsBehaviour::WaitForAuthorization() {
    // The pointer is used without a check: both places that start this routine have made sure of
    // it.
    while (!m_Notifications->IsAuthorized()) {
        co_yield engine::NextFrame{};
    }
    Refresh();
}

void DevelopmentPushNotificationsBehaviour::Refresh() {
    const bool authorized = m_Notifications && m_Notifications->IsAuthorized();
    const bool enabled = m_Notifications && m_Notifications->IsEnabled();
    const bool test = m_Settings && m_Settings->IsActive;
    if (m_Label) {
        // The first reason that applies wins, so "Test" shows only when notifications are
        // authorized and enabled.
        const char* status = !authorized ? "Not authorized"
                             : !enabled  ? "Disabled"
                             : test      ? "Test"
                                         : "Enabled";
        m_Label->SetText(std::string("Push Notifications: ") + status);
    }
    if (m_Button) {
        // Unusable in one case alone, authorized but disabled. Before authorization the button has
        // to work, as it is what asks for it.
        const bool usable = !authorized || enabled;
        m_Button->SetInteractable(usable);
        m_Button->SetDisabledState(!usable);
        if (m_Button->m_Label) {
            m_Button->m_Label->SetText(!authorized ? "Authorize push notifications"
                                       : test      ? "Switch off test notification"
                                                   : "Switch on test notification");
        }
    }
}

void DevelopmentPushNotificationsBehaviour::Activate() {
    if (!m_Notifications) {
        return;
    }
    if (!m_Notifications->IsAuthorized()) {
        m_Notifications->Authorize();
        // Authorization may be there at once, and then there is nothing to wait for. If the
        // behaviour is not active, OnEnable starts the wait later.
        if (IsActiveAndEnabled() && !m_Notifications->IsAuthorized()) {
            StartRoutine(WaitForAuthorization());
        }
        Refresh();
        // A press that asks for authorization does not also switch the test on; that takes another
        // press.
        return;
    }
    m_Settings->IsActive = !m_Settings->IsActive;
    Refresh();
}

void DevelopmentTimeBehaviour::Add(platform::TimeSpan span) {
    // The time is shifted before the post, so whatever the post sets off comes after the change.
    m_Tuner->Add(span);
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
}

void DevelopmentTimeBehaviour::AddHours(int hours) {
    Add(std::chrono::duration_cast<platform::TimeSpan>(std::chrono::hours(hours)));
}

void DevelopmentTimeBehaviour::AddMinutes(int minutes) {
    Add(std::chrono::duration_cast<platform::TimeSpan>(std::chrono::minutes(minutes)));
}

void DevelopmentTestCrashBehaviour::Crash() {
    if (m_Performer) {
        m_Performer->Perform();
    } else {
        engine::Log::Warning("[Development] No test crash in this build");
    }
}

void DevelopmentMediationDebuggerBehaviour::Show() {
    if (m_MediationDebugger) {
        m_MediationDebugger->Show();
    }
}

void DevelopmentVersionFormatterBehaviour::Start() {
    m_OnValueChanged.Invoke(fmt::format("Version {} ({})",
                                        m_Application ? m_Application->Version : std::string("?"),
                                        m_Build ? m_Build->GetBuildNumber() : std::string("?")));
}

const DevelopmentStateLabelBehaviour::Text* DevelopmentStateLabelBehaviour::At(int state) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. With two labels,
    // states 0 and 1 have a text and 2 gives null.
    return state >= 0 && static_cast<std::size_t>(state) < m_Labels.size()
               ? &m_Labels[static_cast<std::size_t>(state)]
               : nullptr;
}

void DevelopmentStateLabelBehaviour::OnStateChanged(int state) {
    const Text* text = At(state);
    // A state without a label sends an empty text, so the previous state's label does not stay on.
    m_OnActiveLabelChanged.Invoke(text ? text->ActiveLabel : std::string());
}

// Takes the pair that the ads state panel sends. For 1 and 2 it shows the active label of entry 1
// and the activation label of entry 2.
void DevelopmentStateLabelBehaviour::OnStateChanged(int currentState, int nextState) {
    OnStateChanged(currentState);
    const Text* next = At(nextState);
    m_OnActivationLabelChanged.Invoke(next ? next->ActivationLabel : std::string());
}

}  // namespace Development

#endif
