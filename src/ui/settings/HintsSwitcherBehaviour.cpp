/*
 * Shows the markers setting on a switch and locks the switch while hints are unavailable. A tap
 * flips the setting, then slides the switch; without a switcher or settings nothing happens.
 */
#include "ui/settings/HintsSwitcherBehaviour.h"

#include "engine/widgets/Selectable.h"

namespace GameView {

void HintsSwitcherBehaviour::Refresh() {
    if (!m_Switcher || !m_Settings) {
        return;
    }
    m_Switcher->Set(m_Settings->WillShowMarkers());
    if (auto* control = m_Switcher->GetComponent<engine::widgets::Selectable>()) {
        control->SetInteractable(m_Settings->IsHintsAvailable());
    }
}

void HintsSwitcherBehaviour::SwitchHints() {
    if (!m_Switcher || !m_Settings) {
        return;
    }
    m_Settings->EnableMarkers(!m_Settings->WillShowMarkers());
    m_Switcher->Switch();
}

}  // namespace GameView
