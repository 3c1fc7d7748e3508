#include "engine/Component.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

RectTransform& Component::GetRectTransform() const {
    return m_GameObject->GetRectTransform();
}

Engine& Component::GetEngine() const {
    return m_GameObject->GetEngine();
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && m_GameObject && m_GameObject->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_GameObject || !m_GameObject->IsActiveInHierarchy()) {
        Log::Error(fmt::format("Routine not started: the object '{}' is inactive",
                               m_GameObject ? m_GameObject->GetPath() : std::string()));
        return {};
    }
    Engine& engine = GetEngine();
    Engine::DispatchScope scope(engine);
    return engine.m_Routines.Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    Engine& engine = GetEngine();
    Engine::DispatchScope scope(engine);
    engine.m_Routines.Stop(handle);
}

void Component::StopAllRoutines() {
    Engine& engine = GetEngine();
    Engine::DispatchScope scope(engine);
    engine.m_Routines.StopAll(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    if (!m_GameObject || m_GameObject->IsDestroyed() || !m_Awakened) {
        return;
    }
    Engine::DispatchScope scope(GetEngine());
    if (enabled) {
        if (!m_Live && m_GameObject->IsActiveInHierarchy()) {
            m_Live = true;
            Engine::Guarded([this] { OnEnable(); });
        }
    } else if (m_Live) {
        m_Live = false;
        Engine::Guarded([this] { OnDisable(); });
    }
}

}  // namespace engine
