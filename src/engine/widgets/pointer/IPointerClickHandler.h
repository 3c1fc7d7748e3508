#pragma once

#include "engine/widgets/pointer/PointerEventData.h"

namespace engine::widgets {

// A press and release on the same handler, without a drag taken over by another.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

}  // namespace engine::widgets
