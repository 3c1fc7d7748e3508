/*
 * Turns each measured frame length into the capped and scaled times the game reads; a refused
 * setting leaves the previous value in place.
 */
#include "engine/Time.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Log.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    // The negated comparison also refuses NaN, for which >= is false.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error(fmt::format("Time scale {} refused: it must be a finite value of 0 or more", scale));
        return;
    }
    m_TimeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error(fmt::format("Maximum delta time {} refused: it must be a finite positive value", seconds));
        return;
    }
    m_MaximumDeltaTime = seconds;
}

void Time::BeginFrame(float realDeltaSeconds) {
    float real = (std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0f) ? realDeltaSeconds : 0.0f;
    ++m_FrameCount;
    m_Realtime += real;
    // The cap comes before the scale: with the default cap, 7200 s at scale 10 gives a delta of
    // 10/3 s.
    m_UnscaledDeltaTime = real < m_MaximumDeltaTime ? real : m_MaximumDeltaTime;
    m_DeltaTime = m_UnscaledDeltaTime * m_TimeScale;
    m_UnscaledTime += m_UnscaledDeltaTime;
    m_Time += m_DeltaTime;
}

}  // namespace engine
