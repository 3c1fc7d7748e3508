/*
 * Holds the running stage as an optional name, so a start needs the previous stage finished first.
 */
#include "tutorial/stages/TutorialProgress.h"

#include "values/Assert.h"

namespace Tutorial {

void TutorialProgress::StartStage(std::string_view name) {
    DebugUtils::Assert::IsTrue(!m_Running);
    m_Running = std::string(name);
}

void TutorialProgress::MarkRunningStageAsPassed() {
    if (m_Running) {
        MarkStageAsPassed(*m_Running);
    }
}

void TutorialProgress::Reset() {
    m_Passed.clear();
    // Counted even when the set was already empty.
    ++m_Revision;
    m_Running.reset();
}

}  // namespace Tutorial
