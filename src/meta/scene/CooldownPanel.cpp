/*
 * Switches the panel between its countdown and its no-internet part; the next time text after a
 * disconnect brings the countdown back, so callers need no separate reconnect step.
 */
#include "meta/scene/CooldownPanel.h"

namespace Meta::UI {

void CooldownPanel::SetGradeName(std::string gradeKey) {
    m_GradeName = std::move(gradeKey);
    if (m_VideoComponent) {
        m_VideoComponent->SetItemName(m_GradeName);
    }
}

void CooldownPanel::SetCooldownTime(const std::string& text) {
    // The parts are swapped only by the first text after a disconnect; later ticks just change the
    // text.
    if (m_IsDisconnected) {
        m_IsDisconnected = false;
        if (m_NoInternetPart) {
            m_NoInternetPart->SetActive(false);
        }
        if (m_CooldownPart) {
            m_CooldownPart->SetActive(true);
        }
    }
    if (m_CooldownText) {
        m_CooldownText->SetText(text);
    }
}

void CooldownPanel::SetAsDisconnected() {
    m_IsDisconnected = true;
    if (m_CooldownPart) {
        m_CooldownPart->SetActive(false);
    }
    if (m_NoInternetPart) {
        m_NoInternetPart->SetActive(true);
    }
}

}  // namespace Meta::UI
