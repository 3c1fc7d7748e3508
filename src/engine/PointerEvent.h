#pragma once

namespace engine {

// Canvas space: reference pixels of the 390 x 844 portrait canvas, origin at the lower-left
// corner, y growing upwards (the space of RectTransform world corners).
struct PointerEvent {
    // Scroll: a mouse wheel turned over the point, by ScrollY notches (above zero away from the
    // player, as a page is pushed up).
    enum class Kind { Down, Move, Up, Scroll };
    Kind Type;
    float X;
    float Y;
    int PointerId = 0;
    float ScrollY = 0.0f;
};

}  // namespace engine
