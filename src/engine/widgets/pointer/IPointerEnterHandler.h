#pragma once

#include "engine/widgets/pointer/PointerEventData.h"

namespace engine::widgets {

// Enter and exit go to every object the pointer comes into or leaves, not only the first handler.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

}  // namespace engine::widgets
