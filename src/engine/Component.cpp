/*
 * Gives components access to their object and engine, passes routines to the engine's runner, and
 * keeps the count of live components still waiting for Start.
 */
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

void Component::SetLive(bool live) {
    if (m_Live == live) {
        return;
    }
    m_Live = live;
    // Only a component that has not started is counted: going live adds 1, and going off before
    // Start takes it back.
    if (!m_Started) {
        m_GameObject->m_Engine->m_PendingStarts += live ? 1 : -1;
    }
}

void Component::MarkStarted() {
    if (m_Started) {
        return;
    }
    m_Started = true;
    // A component that is not live was already taken off the count. On, off, on, started gives 1,
    // 0, 1, 0.
    if (m_Live) {
        --m_GameObject->m_Engine->m_PendingStarts;
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && m_GameObject && m_GameObject->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Checked before GetEngine, which needs a game object.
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

}  // namespace engine
