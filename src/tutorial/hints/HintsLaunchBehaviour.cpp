/*
 * Drives the launch manager from a repeating routine that lives as long as the component is
 * enabled, with the waits reset at each start.
 */
#include "tutorial/hints/HintsLaunchBehaviour.h"

#include <utility>

namespace Tutorial {

void HintsLaunchBehaviour::SetManager(std::shared_ptr<HintsLaunchManager> manager) {
    m_Manager = std::move(manager);
    // OnEnable may have come before there was a manager, in which case it started nothing. The
    // running check prevents a second routine, which would double the pace.
    if (IsActiveAndEnabled() && !m_Ticks.IsRunning()) {
        Begin();
    }
}

void HintsLaunchBehaviour::OnEnable() {
    Begin();
}

void HintsLaunchBehaviour::OnDisable() {
    m_Ticks = {};
}

void HintsLaunchBehaviour::Begin() {
    if (!m_Manager) {
        return;
    }
    m_Manager->Reset();
    m_Ticks = StartRoutine(Ticks());
}

engine::Routine HintsLaunchBehaviour::Ticks() {
    while (true) {
        co_yield engine::WaitForSeconds{TickSeconds};
        if (m_Manager) {
            m_Manager->Update(TickSeconds);
        }
    }
}

}  // namespace Tutorial
