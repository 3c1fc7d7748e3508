/*
 * Collects scaled frame time and pays it out in whole days through the loop; Pause and Resume
 * share a counter that decides whether a frame counts at all.
 */
#include "core/loop/GameLoopExecutor.h"

#include "values/Assert.h"

namespace GameCore {

GameLoopExecutor::GameLoopExecutor(std::shared_ptr<GameLoop> loop, double dayDuration)
    : m_Loop(std::move(loop)), m_InGameDayDuration(dayDuration) {
    DebugUtils::Assert::IsNotNull(m_Loop);
    DebugUtils::Assert::IsTrue(dayDuration > 0.0);
}

void GameLoopExecutor::Update(double dt) {
    if (m_PauseCounter != 0) {
        return;
    }
    m_Time += m_TimeScale * dt;
    // A NaN fails the comparison and ends the loop.
    while (m_Time >= m_InGameDayDuration) {
        if (!m_Loop->IsFinished()) {
            m_Loop->UpdateComponents();
        }
        // Subtracted, not reset: with a duration of 1.0, a time of 3.5 runs three days and keeps
        // 0.5.
        m_Time -= m_InGameDayDuration;
    }
}

void GameLoopExecutor::Pause() {
    ++m_PauseCounter;
}

void GameLoopExecutor::Resume() {
    DebugUtils::Assert::IsTrue(m_PauseCounter > 0);
    // Without the test an unmatched Resume would wrap the unsigned counter and leave the clock
    // paused.
    if (m_PauseCounter > 0) {
        --m_PauseCounter;
    }
}

void GameLoopExecutor::SetTimeScale(double scale) {
    DebugUtils::Assert::IsTrue(scale > 0.0);
    m_TimeScale = scale;
}

}  // namespace GameCore
