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
    // The top-most raycast target under the pointer, or null.
    GameObject* Hit = nullptr;
};

// A component receives a pointer event by implementing its interface. An event goes to the first
// object, from the hit one upwards, that has an active component handling it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// A press and release on the same handler, without a drag taken over by another.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

// Enter and exit go to every object the pointer comes into or leaves, not only the first handler.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};

// A drag starts once a pressed pointer has moved past the drag threshold.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData& e) {}
};

}  // namespace engine::widgets
