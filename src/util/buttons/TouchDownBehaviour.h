#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/pointer/IPointerDownHandler.h"
#include "engine/widgets/pointer/IPointerUpHandler.h"
#include "engine/widgets/pointer/PointerEventData.h"

namespace ProjectUtils {

// Tells the screen when a pointer goes down on the object and when it goes up.
class TouchDownBehaviour : public engine::Behaviour,
                           public engine::widgets::IPointerDownHandler,
                           public engine::widgets::IPointerUpHandler {
public:
    using TouchEvent = engine::Event<>;

    TouchEvent m_OnTouchDown;
    TouchEvent m_OnTouchUp;

    void OnPointerDown(const engine::widgets::PointerEventData&) override { m_OnTouchDown.Invoke(); }
    void OnPointerUp(const engine::widgets::PointerEventData&) override { m_OnTouchUp.Invoke(); }
};

}  // namespace ProjectUtils
