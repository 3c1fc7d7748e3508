#pragma once

namespace engine {

// Canvas space: reference pixels of the 390 x 844 portrait canvas, origin at the lower-left
// corner, y growing upwards (the space of RectTransform world corners).
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind Type;
    float X;
    float Y;
    int PointerId = 0;
};

}  // namespace engine
