#pragma once

#include <algorithm>

#include "engine/widgets/Image.h"

namespace VizoradoView {

// One frame of a bar sliding to its target at the given step.
inline void SlideFill(engine::widgets::Image& fill, float target, float step) {
    const float shown = fill.GetFillAmount();
    if (shown != target) {
        fill.SetFillAmount(shown < target ? std::min(target, shown + step) : std::max(target, shown - step));
    }
}

}  // namespace VizoradoView
