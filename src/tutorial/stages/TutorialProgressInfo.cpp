/*
 * Answers from the passed set and the stage list on every ask, keeping no copy of either.
 */
#include "tutorial/stages/TutorialProgressInfo.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

TutorialProgressInfo::TutorialProgressInfo(std::shared_ptr<const TutorialProgress> progress,
                                           std::shared_ptr<const TutorialStarter> starter)
    : m_Progress(std::move(progress)), m_Starter(std::move(starter)) {
    DebugUtils::Assert::IsNotNull(m_Progress);
    DebugUtils::Assert::IsNotNull(m_Starter);
}

bool TutorialProgressInfo::IsPassed(std::string_view stage) const {
    // The list is searched only for a stage that has no passed mark.
    return m_Progress->IsPassed(stage) || !m_Starter->HasStage(stage);
}

}  // namespace Tutorial
