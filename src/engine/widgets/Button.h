#pragma once

#include "engine/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/pointer/IPointerClickHandler.h"

namespace engine::widgets {

// Clicked when pressed and released on it.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine::widgets
