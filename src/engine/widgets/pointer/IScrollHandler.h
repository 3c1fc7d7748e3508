#pragma once

#include "engine/widgets/pointer/PointerEventData.h"

namespace engine::widgets {

// A mouse wheel turned over the object, or over a child that does not take it itself.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace engine::widgets
