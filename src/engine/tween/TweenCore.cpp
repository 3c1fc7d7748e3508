/*
 * Holds the timeline logic shared by single tweens and sequences. Seek turns a time into a loop
 * and a position, lets the derived class apply it and runs the callbacks in order. After each step
 * that can run game code it asks the root whether to stop, because a callback may have requested a
 * kill.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/LoopType.h"

namespace engine::tween::detail {

void Invoke(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    try {
        auto copy = callback;  // the callback may replace itself
        copy();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// A delay of 0.5 and 3 loops of 2 seconds give 6.5. Endless tweens are sorted out first, as their
// loop count of -1 would make the sum wrong.
double TweenCore::Span() const {
    if (IsEndless()) {
        return std::numeric_limits<double>::infinity();
    }
    return Delay + static_cast<double>(Loops) * LoopDuration();
}

TweenCore& TweenCore::Root() {
    TweenCore* core = this;
    while (core->Parent) {
        core = core->Parent;
    }
    return *core;
}

bool TweenCore::IsStopping() const {
    const TweenCore& root = const_cast<TweenCore*>(this)->Root();
    return root.Killed || root.Requested != Stop::None;
}

bool TweenCore::LinksAlive() const {
    if (!Linked) {
        return true;
    }
    // The lifetime is tested before LinkObject is used, because that pointer dangles once the
    // object's memory is gone.
    if (LinkLifetime.expired()) {
        return false;
    }
    return !LinkObject || !LinkObject->IsDestroyed();
}

// Addresses are compared but not followed, so this works for destroyed objects too. Null matches
// nothing, or it would match tweens without a target.
bool TweenCore::Touches(const void* target) const {
    return target && (Target == target || LinkObject == target);
}

bool TweenCore::Seek(double time) {
    if (IsStopping()) {
        return false;
    }
    Time = time;
    if (!Started) {
        if (time < Delay) {
            return true;
        }
        Started = true;
        // Must come before the totals below, which need a finite loop count to find an end.
        if (IsEndless() && LoopDuration() <= 0.0f) {
            Log::Warning("An endless tween that lasts no time runs once");
            Loops = 1;
        }
        Startup();
        Invoke(OnStart);
        if (IsStopping()) {
            return false;
        }
    }

    const float duration = LoopDuration();
    const double played = std::max(0.0, time - Delay);
    const double total = Span() - Delay;
    const bool atEnd = !IsEndless() && played >= total;
    std::int64_t loop = 0;
    float local = 0.0f;
    // The end is shown as the last loop at its full length, since the division below would give
    // the start of a loop that does not exist. A yoyo of two loops therefore ends at position 0.
    if (duration <= 0.0f || atEnd) {
        loop = IsEndless() ? 0 : Loops - 1;
        local = duration;
    } else {
        double whole = std::floor(played / duration);
        // A frame that lands on the seam of two loops shows the end of the first.
        if (whole > 0.0 && played == whole * duration) {
            // With loops of 1 second, 2.0 seconds played becomes loop 1 at position 1, not loop 2
            // at 0.
            whole -= 1.0;
        }
        loop = static_cast<std::int64_t>(whole);
        local = static_cast<float>(played - whole * duration);
    }
    const bool backwards = LoopKind == LoopType::Yoyo && loop % 2 == 1;
    // Loops are told apart by parity and change only; an endless count may wrap.
    Apply(static_cast<int>(loop % (1 << 30)), backwards ? duration - local : local);
    if (IsStopping()) {
        return false;
    }
    Invoke(OnUpdate);
    if (IsStopping()) {
        return false;
    }
    if (atEnd && !Completed) {
        Completed = true;
        Invoke(OnComplete);
    } else if (!atEnd) {
        // Moving back from the end rearms OnComplete for the next arrival.
        Completed = false;
    }
    return !IsStopping();
}

}  // namespace engine::tween::detail
