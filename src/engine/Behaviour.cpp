/*
 * Switches a behaviour on or off, calling OnEnable or OnDisable only when its live state changes.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    // Before Awake, or on a destroyed object, only the flag changes and no hook runs.
    if (!m_GameObject || m_GameObject->IsDestroyed() || !m_Awakened) {
        return;
    }
    Engine::DispatchScope scope(GetEngine());
    if (enabled) {
        if (!m_Live && m_GameObject->IsActiveInHierarchy()) {
            SetLive(true);
            Engine::Guarded([this] { OnEnable(); });
        }
    } else if (m_Live) {
        SetLive(false);
        Engine::Guarded([this] { OnDisable(); });
    }
}

}  // namespace engine
