/*
 * Turns a position within a loop into an eased write, and lets a live tween outside any sequence
 * run again.
 */
#include "engine/tween/ValueCore.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace engine::tween::detail {

void ValueCore::Startup() {
    if (Capture) {
        Capture();
    }
}

void ValueCore::Apply(int, float position) {
    const float t = Duration > 0.0f ? position / Duration : 1.0f;
    if (Write) {
        Write(Evaluate(Ease, t));
    }
}

void ValueCore::Rewind() {
    Completed = false;
    // Before the start, Capture has not yet read a start value for Write to use.
    if (Started && Write) {
        Write(Evaluate(Ease, 0.0f));
    }
}

}  // namespace engine::tween::detail

namespace engine::tween {

bool Tween::Restart(float duration, float delay) {
    const auto core = std::dynamic_pointer_cast<detail::ValueCore>(m_Core.lock());
    if (!core || core->Killed || core->Parent != nullptr || core->Seeking) {
        return false;
    }
    core->Duration = std::max(0.0f, duration);
    core->Delay = std::max(0.0f, delay);
    core->Time = 0.0;
    // Makes the next run capture its start value afresh, once the new delay is over.
    core->Started = false;
    core->Completed = false;
    return true;
}

}  // namespace engine::tween
