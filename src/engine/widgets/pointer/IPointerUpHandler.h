/*
 * Lets a component hear that a pointer has been released.
 */
#pragma once

#include "engine/widgets/pointer/PointerEventData.h"

namespace engine::widgets {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

}  // namespace engine::widgets
