/*
 * Invokes OnClick for a pointer click only while active, enabled and interactable.
 */
#include "engine/widgets/Button.h"

namespace engine::widgets {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        OnClick.Invoke();
    }
}

}  // namespace engine::widgets
