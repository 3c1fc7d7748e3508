/*
 * Keeps two earliest times, one for the next stage and one for the hint, and answers both
 * questions by comparing them with the device clock. Scheduling sets both and starts a delayed
 * post to the dispatcher; a reset opens both at once.
 */
#include "tutorial/items/TutorialTimer.h"

#include <utility>

#include "engine/routine/Routine.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

// The weak pointer is taken by value, so the waiting routine owns its copy and does not keep the
// dispatcher alive through the gap.
engine::Routine PostAfter(float seconds, std::weak_ptr<ProjectUtils::UpdateDispatcher> dispatcher) {
    co_yield engine::WaitForSecondsRealtime{seconds};
    if (auto owner = dispatcher.lock()) {
        owner->Post();
    }
}

}  // namespace

TutorialTimer::TutorialTimer(std::shared_ptr<const platform::ILocalClock> clock,
                             std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                             std::shared_ptr<ProjectUtils::Worker> worker, float hintsCooldownSeconds)
    : m_Clock(std::move(clock)),
      m_Dispatcher(std::move(dispatcher)),
      m_Worker(worker),
      m_HintsCooldown(hintsCooldownSeconds) {
    DebugUtils::Assert::IsNotNull(m_Clock);
}

void TutorialTimer::ScheduleNextStage(float seconds) {
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
    // One reading serves both times: at 100, a gap of 10 and a cooldown of 5 give 110 for the
    // stage and 105 for the hint.
    const double now = Now();
    m_HintsStartTime = now + m_HintsCooldown;
    m_NextStageStartTime = now + seconds;
    if (auto worker = m_Worker.lock()) {
        worker->Start(PostAfter(seconds, m_Dispatcher));
    }
}

bool TutorialTimer::CouldStartNextStage() const {
    return Now() >= m_NextStageStartTime;
}

bool TutorialTimer::CouldShowHint() const {
    return Now() >= m_HintsStartTime;
}

void TutorialTimer::Reset() {
    m_NextStageStartTime = Earliest;
    m_HintsStartTime = Earliest;
}

double TutorialTimer::Now() const {
    return static_cast<double>(m_Clock->UnixSeconds());
}

TutorialTimerSaveHandler::TutorialTimerSaveHandler(std::shared_ptr<TutorialTimer> timer)
    : m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Timer);
}

}  // namespace Tutorial
