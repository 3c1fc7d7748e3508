#pragma once

#include "di/Container.h"
#include "engine/routine/Routine.h"

namespace ProjectUtils {

// Creates the container's non-lazy bindings as a step sequence, one object per step, reporting
// the fraction done, so that start-up can spread them over frames under its budget.
class NonLazyRoutine {
public:
    static engine::Routine ResolveNonLazyAsync(di::Container& container);
};

}  // namespace ProjectUtils
