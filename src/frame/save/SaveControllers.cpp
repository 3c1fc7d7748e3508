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

SaveController::SaveController(std::shared_ptr<SaveProcessor> processor) : m_Processor(std::move(processor)) {
    if (!m_Processor) {
        throw std::invalid_argument("SaveController: the save processor is required");
    }
}

void SaveController::OnPauseSession() {
    m_Processor->Save();
}

AutoSaveController::AutoSaveController(std::shared_ptr<SaveProcessor> processor, float autoSavePeriod)
    : m_Processor(std::move(processor)), m_AutoSavePeriod(autoSavePeriod) {
    if (!m_Processor) {
        throw std::invalid_argument("AutoSaveController: the save processor is required");
    }
    if (!(m_AutoSavePeriod > 0.0f)) {
        throw std::invalid_argument("AutoSaveController: the period must be above 0");
    }
}

engine::Routine AutoSaveController::Start() {
    return SaveLoop(m_Processor, m_AutoSavePeriod);
}

}  // namespace SaveSystem
