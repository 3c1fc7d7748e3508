#include "boosters/changes/GameBoostersChangeDetectorSessionTask.h"

#include "engine/routine/Instruction.h"

namespace GameBoosters {

engine::Routine GameBoostersChangeDetectorSessionTask::Start() {
    // Members, not captures: the task outlives every run of its routine.
    while (true) {
        co_yield engine::WaitForSecondsRealtime{PeriodSeconds};
        if (m_Detector->Update()) {
            m_Dispatcher->Post();
        }
    }
}

}  // namespace GameBoosters
