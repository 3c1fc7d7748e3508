#pragma once

#include "values/Duration.h"

namespace GameView {

// The countdown of a timed speed.
class ITimer {
public:
    virtual ~ITimer() = default;
    // Whether the timer can run now.
    virtual bool IsAvailable() const = 0;
    virtual bool IsStarted() const = 0;
    // Zero once the time is up or when not started.
    virtual ProjectUtils::TimeSpan GetRemainTime() const = 0;
    virtual void Start(ProjectUtils::TimeSpan duration) = 0;
    virtual void Stop() = 0;
};

}  // namespace GameView
