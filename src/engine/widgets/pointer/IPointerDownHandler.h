#pragma once

#include "engine/widgets/pointer/PointerEventData.h"

namespace engine::widgets {

// A component receives a pointer event by implementing its interface. An event goes to the first
// object, from the hit one upwards, that has an active component handling it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

}  // namespace engine::widgets
