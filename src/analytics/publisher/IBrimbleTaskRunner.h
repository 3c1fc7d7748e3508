#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Common::BrimbleAnalytics {

// Runs the library's step sequences on the engine.
class IBrimbleTaskRunner {
public:
    virtual ~IBrimbleTaskRunner() = default;
    virtual engine::RoutineHandle StartTask(engine::Routine sequence) = 0;
    virtual void StopTask(const engine::RoutineHandle& handle) = 0;
};

}  // namespace Common::BrimbleAnalytics
