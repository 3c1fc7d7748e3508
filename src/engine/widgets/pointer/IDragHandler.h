#pragma once

#include "engine/widgets/pointer/PointerEventData.h"

namespace engine::widgets {

// A drag starts once a pressed pointer has moved past the drag threshold.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData& e) {}
};

}  // namespace engine::widgets
