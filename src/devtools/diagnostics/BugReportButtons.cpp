/*
 * Drives two bug-report buttons that hand their taps to a shared controller. The player's button
 * works by polling: a tap only changes flags, and the next Update turns them into visibility and
 * caption. The tester's button settles its visibility once in Start and keeps the result of its
 * last tap.
 */
#include "devtools/diagnostics/BugReportButtons.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Diagnostics {

void DiagnosticCenterSendFromSceneLauncherButton::Awake() {
    // The button comes with its scene.
    m_LoadedAt = GetEngine().GetTime().GetTime();
}

void DiagnosticCenterSendFromSceneLauncherButton::Start() {
    if (m_SendReport) {
        m_Click = m_SendReport->OnClick.Subscribe([this] { Click(); });
    }
}

void DiagnosticCenterSendFromSceneLauncherButton::Update(float) {
    if (!m_SendReport || !m_ButtonText) {
        return;
    }
    // At 24.9 s this is false, at 25.1 s true; once m_Clicked is set it stays false.
    const bool show = !m_Clicked && GetEngine().GetTime().GetTime() - m_LoadedAt >= TimeOnSceneSec;
    engine::GameObject& button = m_SendReport->GetGameObject();
    if (button.IsActiveSelf() != show) {
        button.SetActive(show);
    }
    if (show) {
        const std::string_view key = m_Failed ? FailedLocalizationKey : LocalizationKey;
        // Without a localization, or without a text for the key, the caption becomes empty.
        const std::string text =
            m_Localization ? m_Localization->Translate(key).value_or(std::string()) : std::string();
        if (m_ButtonText->GetText() != text) {
            m_ButtonText->SetText(text);
        }
    }
}

void DiagnosticCenterSendFromSceneLauncherButton::Click() {
    if (m_Clicked) {
        return;
    }
    if (!m_Controller) {
        engine::Log::Error("[DiagnosticCenter] No bug-report center: the report cannot go");
        m_Failed = true;
        return;
    }
    // Only a sent report sets m_Clicked; a failure leaves it false, so the button stays and a
    // later success clears m_Failed.
    m_Failed = !m_Controller->SendUserBugReport();
    m_Clicked = !m_Failed;
}

void DiagnosticCenterSendButtonDebugView::Start() {
    // A missing game state counts as not being in development mode.
    const bool shown = m_State && m_State->DevelopmentMode;
    if (m_SendReport) {
        m_SendReport->GetGameObject().SetActive(shown);
        m_Click = m_SendReport->OnClick.Subscribe([this] {
            // Without a controller this becomes false, not empty: a tap did happen.
            m_LastSent = m_Controller && m_Controller->SendFromDebugPanel();
            if (!m_Controller) {
                engine::Log::Error("[DiagnosticCenter] No bug-report center: the report cannot go");
            }
        });
    }
}

}  // namespace Diagnostics
