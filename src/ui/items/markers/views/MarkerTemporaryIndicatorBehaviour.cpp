/*
 * Compares the marker's state before and after each refresh and, when an animated refresh finds it
 * newly on, shows the target for a set time; an unanimated one records the state and hides the
 * target.
 */
#include "ui/items/markers/views/MarkerTemporaryIndicatorBehaviour.h"

namespace Markers {

void MarkerTemporaryIndicatorBehaviour::UpdateView(bool animated) {
    const bool wasMarked = m_IsMarked;
    m_IsMarked = IsMarked(m_Resolved, m_Marker);
    if (!animated) {
        Hide();
        return;
    }
    if (!wasMarked && m_IsMarked) {
        // An earlier flash's timer would otherwise hide the new one early.
        StopRoutine(m_Showing);
        if (m_Target != nullptr) {
            m_Target->SetActive(true);
        }
        m_Showing = StartRoutine(ShowFor(m_Duration));
    }
}

engine::Routine MarkerTemporaryIndicatorBehaviour::ShowFor(float seconds) {
    co_yield engine::WaitForSecondsRealtime{seconds};
    if (m_Target != nullptr) {
        m_Target->SetActive(false);
    }
}

void MarkerTemporaryIndicatorBehaviour::Hide() {
    StopRoutine(m_Showing);
    m_Showing = {};
    if (m_Target != nullptr) {
        m_Target->SetActive(false);
    }
}

}  // namespace Markers
