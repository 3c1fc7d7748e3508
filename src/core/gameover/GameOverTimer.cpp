/*
 * Stores only the start time and works out state, completion and remainder from the clock at each
 * call, so nothing has to tick.
 */
#include "core/gameover/GameOverTimer.h"

#include <algorithm>
#include <stdexcept>

namespace GameCore {

GameOverTimer::GameOverTimer(Clock time, double durationSeconds)
    : m_Time(std::move(time)), m_Duration(durationSeconds) {
    if (!m_Time) {
        throw std::invalid_argument("GameOverTimer: the clock is required");
    }
    // Written as a negation so that NaN is refused too; the duration is a divisor later.
    if (!(m_Duration > 0.0)) {
        throw std::invalid_argument("GameOverTimer: the duration must be above 0");
    }
}

void GameOverTimer::Start() {
    m_Started = true;
    m_StartTime = m_Time();
}

bool GameOverTimer::IsActive() const {
    // The end itself is excluded: started at 1000 for 10 seconds, it is inactive at 1010.
    return m_Started && m_Time() < m_StartTime + m_Duration;
}

double GameOverTimer::GetCompletionPercents() const {
    if (!m_Started) {
        // Started at the beginning of time: long over.
        return 1.0;
    }
    return std::clamp((m_Time() - m_StartTime) / m_Duration, 0.0, 1.0);
}

double GameOverTimer::GetRemainDuration() const {
    if (!m_Started) {
        return 0.0;
    }
    return std::max(0.0, m_StartTime + m_Duration - m_Time());
}

}  // namespace GameCore
