#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/GameLoop.h"

namespace GameCore {

// Turns frame time into game days: one day for every whole day duration collected.
class GameLoopExecutor {
public:
    // The day duration is in scaled seconds and must be above 0.
    GameLoopExecutor(std::shared_ptr<GameLoop> loop, double dayDuration);

    // Paused: the frame's time is dropped, not kept for later. Otherwise every whole day
    // collected runs, however many; once the game is finished the time is still used up, day by
    // day, without running days.
    void Update(double dt);

    // Pauses nest: every Pause needs its own Resume.
    void Pause();
    void Resume();
    bool IsPaused() const { return m_PauseCounter != 0; }

    double TimeScale() const { return m_TimeScale; }
    // Must be above 0.
    void SetTimeScale(double scale);
    void ResetTimeScale() { m_TimeScale = 1.0; }

    // Scaled seconds collected towards the next day.
    double Time() const { return m_Time; }

    const std::shared_ptr<GameLoop>& GetLoop() const { return m_Loop; }

private:
    std::shared_ptr<GameLoop> m_Loop;
    double m_InGameDayDuration;
    double m_TimeScale = 1.0;
    double m_Time = 0.0;
    std::uint32_t m_PauseCounter = 0;
};

}  // namespace GameCore
