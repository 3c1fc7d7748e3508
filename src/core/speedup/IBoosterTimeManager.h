#pragma once

#include <string_view>

#include "core/speedup/IBoosterManager.h"
#include "platform/culture/Culture.h"

namespace GameView {

// The boosters' server-time timers, for a feature that grants a booster time and shows what is
// left of it. Implemented by the boosters; without them nothing is granted.
class IBoosterTimeManager : public IBoosterManager {
public:
    // The time left: zero when it does not run, the largest span when it is unlimited.
    virtual platform::TimeSpan GetTimeRemain(std::string_view boosterName) const = 0;
    // Adds to what is left, or starts it with the duration.
    virtual void AddDuration(std::string_view boosterName, platform::TimeSpan duration,
                             bool isIncombustible) = 0;
};

}  // namespace GameView
