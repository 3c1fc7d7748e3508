/*
 * Tells an expired timer, a running one and one whose clock is unavailable apart.
 */
#pragma once

namespace GameBoosters {

enum class TimerStatus { Idle = 0, Active = 1, Paused = 2 };

}  // namespace GameBoosters
