/*
 * Converts tutorial progress to and from its save record, and clears it on a plain restart only.
 */
#include "tutorial/stages/SaveHandler.h"

#include <utility>

#include "frame/save/RestartSettings.h"
#include "values/Assert.h"

namespace Tutorial {

SaveHandler::SaveHandler(std::shared_ptr<TutorialProgress> progress) : m_Progress(std::move(progress)) {
    DebugUtils::Assert::IsNotNull(m_Progress);
}

State SaveHandler::GetState() const {
    const TutorialProgress::Stages& passed = m_Progress->GetAllPassedStages();
    return State{{passed.begin(), passed.end()}};
}

void SaveHandler::SetState(std::optional<State> state) {
    // Clearing first makes a load replace the progress instead of adding to it; a missing record
    // leaves it empty.
    m_Progress->Reset();
    for (const std::string& stage : state.value_or(State{}).PassedStages) {
        m_Progress->MarkStageAsPassed(stage);
    }
}

void SaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    // Either flag alone is enough to keep the passed stages.
    if (!settings.Bankrupt && !settings.HardMode) {
        m_Progress->Reset();
    }
}

}  // namespace Tutorial
