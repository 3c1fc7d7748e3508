/*
 * Decides when the two tutorial hints may show and lists the steps their hands perform. Readiness
 * combines the state of the lesson or of the stages with a shared timer's consent, and is worked
 * out anew at each call.
 */
#include "tutorial/hints/TutorialHints.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

ItemTutorialHintLaunchInfo::ItemTutorialHintLaunchInfo(
    std::shared_ptr<const ItemsTutorialController> controller, std::shared_ptr<const TutorialTimer> timer)
    : m_Controller(std::move(controller)), m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Controller);
    DebugUtils::Assert::IsNotNull(m_Timer);
}

bool ItemTutorialHintLaunchInfo::IsReady() const {
    // IsStarted also asks whether the taught item can be activated now, so the hint is held back
    // while it cannot.
    return m_Controller->IsStarted() && m_Timer->CouldShowHint();
}

ItemTutorialHintSequence::ItemTutorialHintSequence(std::shared_ptr<TargetsPool> targetsPool,
                                                   std::shared_ptr<const ItemsTutorialController> controller)
    : HintsSequenceBase(std::move(targetsPool)), m_Controller(std::move(controller)) {
    DebugUtils::Assert::IsNotNull(m_Controller);
}

engine::Routine ItemTutorialHintSequence::GetSteps() {
    co_yield PerformStep(m_Controller->ItemCategory(), false, 0.0f);
    // PerformStep looks its marker up when it runs, so the item's control has this pause to appear
    // after the section is tapped; if it is not found, the step ends at once.
    co_yield engine::WaitForSeconds{PauseBetweenSeconds};
    co_yield PerformStep(m_Controller->ItemName(), false, 0.0f);
}

VizoradoTutorialHintLaunchInfo::VizoradoTutorialHintLaunchInfo(
    std::shared_ptr<const TutorialProgress> progress, std::shared_ptr<const TutorialTimer> timer)
    : m_Progress(std::move(progress)), m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Progress);
    DebugUtils::Assert::IsNotNull(m_Timer);
}

bool VizoradoTutorialHintLaunchInfo::IsReady() const {
    // The window opens when the first stage is passed and closes when the second one is.
    return m_Progress->IsPassed(StartStage) && !m_Progress->IsPassed(EndStage) && m_Timer->CouldShowHint();
}

VizoradoTutorialHintSequence::VizoradoTutorialHintSequence(std::shared_ptr<TargetsPool> targetsPool)
    : HintsSequenceBase(std::move(targetsPool)) {}

engine::Routine VizoradoTutorialHintSequence::GetSteps() {
    co_yield PerformStep(std::string(Marker), false, 0.0f);
}

}  // namespace Tutorial
