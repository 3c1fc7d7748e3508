#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "frame/WorkerBehaviour.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ProjectUtils {

// Runs step sequences for any feature on the persistent "Controllers" object, optionally under a
// name so that starting a task of that name again replaces the running one.
class Worker {
public:
    static constexpr const char* ControllersObjectName = "Controllers";

    explicit Worker(WorkerBehaviour* target);

    // A new persistent "Controllers" object carrying the host component.
    static std::shared_ptr<Worker> Create(engine::Engine& engine);

    engine::GameObject& GetTargetGameObject() const;

    // The first step runs before Start returns. Starting or stopping once the host is gone does
    // nothing.
    engine::RoutineHandle Start(engine::Routine task);
    engine::RoutineHandle Start(const std::string& name, engine::Routine task);
    void Stop(const std::string& name);
    void Stop(const engine::RoutineHandle& routine);

private:
    // Null once the host's object is gone: the engine goes before the containers that hold this.
    WorkerBehaviour* Target() const;

    WorkerBehaviour* m_Target;
    std::weak_ptr<void> m_TargetLifetime;
    std::map<std::string, engine::RoutineHandle, std::less<>> m_Tasks;
};

}  // namespace ProjectUtils
