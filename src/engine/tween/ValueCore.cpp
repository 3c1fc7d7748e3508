#include "engine/tween/ValueCore.h"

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
    if (Started && Write) {
        Write(Evaluate(Ease, 0.0f));
    }
}

}  // namespace engine::tween::detail
