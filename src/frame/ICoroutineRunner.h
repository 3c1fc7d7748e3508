#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"

namespace ProjectUtils {

// Runs step sequences for objects that are not components, on a persistent object.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
    // Does nothing for an empty or finished handle.
    virtual void StopCoroutineSafe(const engine::RoutineHandle& handle) = 0;
};

}  // namespace ProjectUtils
