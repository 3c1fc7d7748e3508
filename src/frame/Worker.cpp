/*
 * Starts and stops routines on a host component and remembers the named ones by handle. A weak
 * pointer to the host object's lifetime guards the raw component pointer, so each use after
 * construction goes through Target, which yields null once that object is destroyed. The named
 * Start first calls Stop for its name, which keeps at most one handle per name.
 */
#include "frame/Worker.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "frame/WorkerBehaviour.h"

namespace ProjectUtils {

Worker::Worker(WorkerBehaviour* target) : m_Target(target) {
    if (m_Target == nullptr) {
        throw std::invalid_argument("Worker: the host component is required");
    }
    m_TargetLifetime = m_Target->GetGameObject().GetLifetime();
}

WorkerBehaviour* Worker::Target() const {
    return m_TargetLifetime.expired() ? nullptr : m_Target;
}

std::shared_ptr<Worker> Worker::Create(engine::Engine& engine) {
    engine::GameObject* object = engine.GetScenes().GetActiveScene().CreateObject(ControllersObjectName);
    object->MarkPersistent();
    return std::make_shared<Worker>(object->AddComponent<WorkerBehaviour>());
}

engine::GameObject& Worker::GetTargetGameObject() const {
    WorkerBehaviour* target = Target();
    if (target == nullptr) {
        throw std::logic_error("Worker: the host object is gone");
    }
    return target->GetGameObject();
}

engine::RoutineHandle Worker::Start(engine::Routine task) {
    WorkerBehaviour* target = Target();
    return target != nullptr ? target->StartRoutine(std::move(task)) : engine::RoutineHandle{};
}

engine::RoutineHandle Worker::Start(const std::string& name, engine::Routine task) {
    // Stopping comes first, so the old task cannot run again before the new one's first step,
    // which StartRoutine executes.
    Stop(name);
    WorkerBehaviour* target = Target();
    if (target == nullptr) {
        return {};
    }
    auto handle = target->StartRoutine(std::move(task));
    m_Tasks[name] = handle;
    return handle;
}

void Worker::Stop(const std::string& name) {
    auto it = m_Tasks.find(name);
    if (it == m_Tasks.end()) {
        return;
    }
    // The handle is copied out because erase destroys the element that holds it.
    auto handle = it->second;
    m_Tasks.erase(it);
    Stop(handle);
}

void Worker::Stop(const engine::RoutineHandle& routine) {
    if (WorkerBehaviour* target = Target()) {
        target->StopRoutine(routine);
    }
}

}  // namespace ProjectUtils
