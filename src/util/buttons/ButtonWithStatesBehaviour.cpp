/*
 * Shows one of two looks on a button, picked by m_IsDisabled. The setters of that flag call
 * UpdateState, which writes the sprites and the label colour, and Start applies the look for the
 * first time. Whether the button can be pressed is a separate setting, changed through
 * SetInteractable.
 */
#include "util/buttons/ButtonWithStatesBehaviour.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteState.h"

namespace ProjectUtils {

void ButtonWithStatesBehaviour::SetDisabledState(bool isDisabled) {
    m_IsDisabled = isDisabled;
    UpdateState();
}

void ButtonWithStatesBehaviour::SetInteractable(bool isInteractable) {
    if (m_Button != nullptr) {
        m_Button->SetInteractable(isInteractable);
    }
}

void ButtonWithStatesBehaviour::SetInteractableAndUpdateState(bool isInteractable) {
    // Sets both the button's interactable setting and the look's flag, with opposite values: false
    // here makes m_IsDisabled true.
    SetInteractable(isInteractable);
    m_IsDisabled = !isInteractable;
    UpdateState();
}

void ButtonWithStatesBehaviour::UpdateState() {
    const State& state = m_IsDisabled ? m_DisabledState : m_NormalState;
    if (m_Button != nullptr) {
        // Edits a copy of the button's present sprites, so its Disabled sprite, which a State does
        // not have, is kept.
        engine::widgets::SpriteState sprites = m_Button->GetSpriteState();
        sprites.Highlighted = state.m_NormalSprite;
        sprites.Pressed = state.m_PressedSprite;
        m_Button->SetSpriteState(std::move(sprites));
        if (auto* image = dynamic_cast<engine::widgets::Image*>(m_Button->GetTargetGraphic())) {
            image->SetSprite(state.m_NormalSprite);
        }
    }
    // A state without a colour does not undo the one before it: after a grey disabled look, such a
    // normal look leaves the label grey.
    if (m_Label != nullptr && state.m_FontMaterial) {
        m_Label->SetColour(*state.m_FontMaterial);
    }
}

void ButtonWithStatesBehaviour::SetText(std::string text) {
    if (m_Label != nullptr) {
        m_Label->SetText(std::move(text));
    }
}

void ButtonWithStatesBehaviour::AddListener(std::function<void()> action) {
    if (auto* button = dynamic_cast<engine::widgets::Button*>(m_Button)) {
        button->OnClick.AddListener(std::move(action));
    }
}

void ButtonWithStatesBehaviour::AddListener(std::weak_ptr<const void> lifetime,
                                            std::function<void()> action) {
    // As in the other overload, an unset m_Button or a selectable that is not a Button drops the
    // action.
    if (auto* button = dynamic_cast<engine::widgets::Button*>(m_Button)) {
        button->OnClick.AddListener(std::move(lifetime), std::move(action));
    }
}

void ButtonWithStatesBehaviour::Start() {
    UpdateState();
}

}  // namespace ProjectUtils
