#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {
class Engine;
}

namespace ProjectUtils {

// Runs step sequences for objects that are not components, on a persistent object.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
    // Does nothing for an empty or finished handle.
    virtual void StopCoroutineSafe(const engine::RoutineHandle& handle) = 0;
};

class CoroutineRunner final : public engine::Behaviour, public ICoroutineRunner {
public:
    static constexpr const char* ObjectName = "CoroutineRunner";

    // A new persistent "CoroutineRunner" object carrying the runner.
    static std::shared_ptr<ICoroutineRunner> Create(engine::Engine& engine);

    engine::RoutineHandle StartCoroutine(engine::Routine routine) override {
        return StartRoutine(std::move(routine));
    }
    void StopCoroutineSafe(const engine::RoutineHandle& handle) override { StopRoutine(handle); }
};

}  // namespace ProjectUtils
