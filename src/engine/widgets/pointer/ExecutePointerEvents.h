#pragma once

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/pointer/IPointerClickHandler.h"
#include "engine/widgets/pointer/IPointerDownHandler.h"
#include "engine/widgets/pointer/IPointerEnterHandler.h"
#include "engine/widgets/pointer/IPointerExitHandler.h"
#include "engine/widgets/pointer/IPointerUpHandler.h"
#include "engine/widgets/pointer/PointerEventData.h"

namespace engine::widgets {

// Calls every active handler of kind T on the object itself (none of its parents); a handler's
// exception is logged and the others still hear. Nothing for null.
template <class T, class F>
void ExecutePointerEvent(GameObject* object, F&& call) {
    if (object == nullptr) {
        return;
    }
    for (T* handler : object->GetComponents<T>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component != nullptr && component->IsActiveAndEnabled()) {
            try {
                call(*handler);
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    }
}

// Hands one event to a chosen control, as if the pointer had reached it: an overlay that catches
// every pointer passes the ones it lets through this way.
inline void ExecutePointerDown(GameObject* object, const PointerEventData& data) {
    ExecutePointerEvent<IPointerDownHandler>(object, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}
inline void ExecutePointerUp(GameObject* object, const PointerEventData& data) {
    ExecutePointerEvent<IPointerUpHandler>(object, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}
inline void ExecutePointerEnter(GameObject* object, const PointerEventData& data) {
    ExecutePointerEvent<IPointerEnterHandler>(object,
                                              [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}
inline void ExecutePointerExit(GameObject* object, const PointerEventData& data) {
    ExecutePointerEvent<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
}
// A click made by code: the control reacts as to a tap.
inline void ExecutePointerClick(GameObject* object, const PointerEventData& data = {}) {
    ExecutePointerEvent<IPointerClickHandler>(object,
                                              [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace engine::widgets
