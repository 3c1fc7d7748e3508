/*
 * Both triggers end in the Save of a SaveProcessor they share: one on a session pause, the other
 * from a coroutine that waits first and saves after, over and over.
 */
#include "frame/save/SaveControllers.h"

#include <stdexcept>

namespace SaveSystem {

namespace {

// A free function, so the loop holds what it needs and never the controller.
engine::Routine SaveLoop(std::shared_ptr<SaveProcessor> processor, float period) {
    while (true) {
        co_yield engine::WaitForSecondsRealtime{period};
        processor->Save();
    }
}

}  // namespace

SaveController::SaveController(di::Required<SaveProcessor> processor) : m_Processor(std::move(processor)) {}

void SaveController::OnPauseSession() {
    m_Processor->Save();
}

AutoSaveController::AutoSaveController(di::Required<SaveProcessor> processor, float autoSavePeriod)
    : m_Processor(std::move(processor)), m_AutoSavePeriod(autoSavePeriod) {
    // The negated comparison also refuses NaN, which `m_AutoSavePeriod <= 0.0f` would let through.
    if (!(m_AutoSavePeriod > 0.0f)) {
        throw std::invalid_argument("AutoSaveController: the period must be above 0");
    }
}

engine::Routine AutoSaveController::Start() {
    return SaveLoop(m_Processor, m_AutoSavePeriod);
}

}  // namespace SaveSystem
