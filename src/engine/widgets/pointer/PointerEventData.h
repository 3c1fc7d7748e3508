#pragma once

#include "engine/Vector2.h"

namespace engine {
class GameObject;
}

namespace engine::widgets {

// What a widget learns about one pointer: positions in canvas space.
struct PointerEventData {
    int PointerId = 0;
    Vector2 Position;
    Vector2 PressPosition;
    // Since the previous event of this pointer.
    Vector2 Delta;
    bool Dragging = false;
    // Wheel notches of a scroll event, above zero away from the player.
    Vector2 ScrollDelta;
    // The top-most raycast target under the pointer, or null.
    GameObject* Hit = nullptr;
};

}  // namespace engine::widgets
