/*
 * Puts an engine behaviour behind the coroutine interface, so routines started through it run on
 * the component itself. The pointer Create hands out does not own the component, so holding it
 * does not keep the runner alive.
 */
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "frame/ICoroutineRunner.h"

namespace engine {
class Engine;
}  // namespace engine

namespace ProjectUtils {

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
