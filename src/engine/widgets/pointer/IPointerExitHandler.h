/*
 * Lets a component hear that a pointer has left its object.
 */
#pragma once

#include "engine/widgets/pointer/PointerEventData.h"

namespace engine::widgets {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};

}  // namespace engine::widgets
