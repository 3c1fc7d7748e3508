#pragma once

#include "engine/Vector2.h"

namespace engine::widgets {

// The sizes an object asks of a layout group, per axis.
struct LayoutSizes {
    Vector2 Min;
    Vector2 Preferred;
    Vector2 Flexible;
};

// One axis of a size or a position: 0 across, 1 up.
inline float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}
inline float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}

}  // namespace engine::widgets
