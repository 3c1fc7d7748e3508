/*
 * Turns pointer events and the interactable flag into one state and shows it on the target
 * graphic. The handlers record hover and press, then call ApplyState, which derives the state
 * afresh through GetCurrentState and leaves the graphic alone when it has not changed. Setters
 * that alter the look itself force a repaint, since the state would be equal and the new look
 * would not appear.
 */
#include "engine/widgets/Selectable.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ColourBlock.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SelectionState.h"
#include "engine/widgets/SpriteState.h"

namespace engine::widgets {

void Selectable::SetInteractable(bool value) {
    m_Interactable = value;
    if (!value) {
        // Drops a press in progress, so that turning the widget on again does not show it as
        // Pressed.
        m_PointerDown = false;
    }
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTransition(Transition transition) {
    m_Transition = transition;
    ApplyState(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic gets its neutral tint and own sprite back; otherwise it would keep the look
    // of the last state applied to it.
    if (m_TargetGraphic != nullptr && m_TargetGraphic != graphic) {
        m_TargetGraphic->SetTint({});
        if (auto* image = dynamic_cast<Image*>(m_TargetGraphic)) {
            image->SetOverrideSprite({});
        }
    }
    m_TargetGraphic = graphic;
    ApplyState(true);
}

void Selectable::SetColours(const ColourBlock& colours) {
    m_Colours = colours;
    ApplyState(true);
}

void Selectable::SetSpriteState(SpriteState sprites) {
    m_SpriteState = std::move(sprites);
    ApplyState(true);
}

// The order is the priority: Disabled hides a press, and a press hides the hover. A press needs
// the pointer inside too, so dragging out shows Normal and coming back shows Pressed again.
SelectionState Selectable::GetCurrentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (IsPressed()) {
        return SelectionState::Pressed;
    }
    if (m_PointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) {
        m_PointerDown = true;
        ApplyState();
    }
}

// Not tied to being interactable, so a release is recorded even if the widget was disabled during
// the press.
void Selectable::OnPointerUp(const PointerEventData&) {
    m_PointerDown = false;
    ApplyState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    m_PointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    m_PointerInside = false;
    ApplyState();
}

void Selectable::OnEnable() {
    if (m_TargetGraphic == nullptr) {
        m_TargetGraphic = GetComponent<Graphic>();
    }
    ApplyState(true);
}

void Selectable::OnDisable() {
    m_PointerDown = false;
    m_PointerInside = false;
    ApplyState(true);
}

void Selectable::LateUpdate(float) {
    ApplyState();
}

void Selectable::ApplyState(bool force) {
    SelectionState state = GetCurrentState();
    if (!force && m_Applied && state == m_AppliedState) {
        return;
    }
    m_Applied = true;
    m_AppliedState = state;
    if (m_TargetGraphic == nullptr) {
        return;
    }
    // Both channels are written whatever the transition, so switching from tint to sprite swap
    // also clears the old tint, and the reverse clears the sprite.
    m_TargetGraphic->SetTint(m_Transition == Transition::ColourTint ? m_Colours.For(state) : Rgba{});
    if (auto* image = dynamic_cast<Image*>(m_TargetGraphic)) {
        image->SetOverrideSprite(m_Transition == Transition::SpriteSwap ? m_SpriteState.For(state)
                                                                        : std::string());
    }
}

}  // namespace engine::widgets
