/*
 * Builds the task around its starter, asserting on the member because the move empties the
 * parameter.
 */
#include "tutorial/stages/TutorialTask.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

TutorialTask::TutorialTask(std::shared_ptr<TutorialStarter> starter) : m_Starter(std::move(starter)) {
    DebugUtils::Assert::IsNotNull(m_Starter);
}

}  // namespace Tutorial
