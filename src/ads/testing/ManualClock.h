/*
 * A time source moved by hand, and a helper for time spans, for code that takes a Clock.
 */
#pragma once

#include <chrono>
#include <memory>

#include "ads/state/Timer.h"

namespace Ads::Testing {

// A local clock the test moves by hand.
struct ManualClock {
    std::shared_ptr<platform::DateTime> Now = std::make_shared<platform::DateTime>(
        std::chrono::local_days{std::chrono::year{2026} / std::chrono::March / 14}.time_since_epoch());

    Clock AsClock() const {
        // Captures the shared pointer, not the time, so a clock handed out earlier sees later
        // calls of Advance.
        return [now = Now] { return *now; };
    }
    void Advance(double seconds) {
        *Now += std::chrono::duration_cast<platform::TimeSpan>(std::chrono::duration<double>(seconds));
    }
};

// Parts finer than a TimeSpan tick are cut off.
inline platform::TimeSpan Seconds(double seconds) {
    return std::chrono::duration_cast<platform::TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace Ads::Testing
