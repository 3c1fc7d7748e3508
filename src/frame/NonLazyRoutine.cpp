/*
 * Yields the fraction after each creation step, so the caller decides when the next one runs.
 */
#include "frame/NonLazyRoutine.h"

namespace ProjectUtils {

engine::Routine NonLazyRoutine::ResolveNonLazyAsync(di::Container& container) {
    di::NonLazySteps steps = container.NonLazySteps();
    while (steps.Step()) {
        co_yield engine::Progress{steps.Fraction()};
    }
}

}  // namespace ProjectUtils
