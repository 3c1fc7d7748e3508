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
}

std::shared_ptr<Worker> Worker::Create(engine::Engine& engine) {
    engine::GameObject* object = engine.GetScenes().GetActiveScene().CreateObject(ControllersObjectName);
    object->MarkPersistent();
    return std::make_shared<Worker>(object->AddComponent<WorkerBehaviour>());
}

engine::GameObject& Worker::GetTargetGameObject() const {
    return m_Target->GetGameObject();
}

engine::RoutineHandle Worker::Start(engine::Routine task) {
    return m_Target->StartRoutine(std::move(task));
}

engine::RoutineHandle Worker::Start(const std::string& name, engine::Routine task) {
    Stop(name);
    auto handle = m_Target->StartRoutine(std::move(task));
    m_Tasks[name] = handle;
    return handle;
}

void Worker::Stop(const std::string& name) {
    auto it = m_Tasks.find(name);
    if (it == m_Tasks.end()) {
        return;
    }
    auto handle = it->second;
    m_Tasks.erase(it);
    m_Target->StopRoutine(handle);
}

void Worker::Stop(const engine::RoutineHandle& routine) {
    m_Target->StopRoutine(routine);
}

}  // namespace ProjectUtils
