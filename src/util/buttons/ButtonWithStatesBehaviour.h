#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"

namespace ProjectUtils {

// What a button look gives its label: the face colour; none leaves the label's own.
using FontMaterial = std::optional<engine::Rgba>;

// A button with a normal and a disabled look, switched by a flag of its own: the disabled look
// does not stop the button from being pressed.
class ButtonWithStatesBehaviour : public engine::Behaviour {
public:
    struct State {
        std::string m_NormalSprite;
        std::string m_PressedSprite;
        FontMaterial m_FontMaterial;
    };

    // Set with the screen.
    engine::widgets::Selectable* m_Button = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    State m_NormalState;
    State m_DisabledState;

    bool IsDisabled() const { return m_IsDisabled; }
    void SetDisabledState(bool isDisabled);
    void SetInteractable(bool isInteractable);
    void SetInteractableAndUpdateState(bool isInteractable);
    void UpdateState();
    void SetText(std::string text);
    // Only when the selectable is a button.
    void AddListener(std::function<void()> action);
    // Not called once `lifetime` has expired.
    void AddListener(std::weak_ptr<const void> lifetime, std::function<void()> action);

protected:
    void Start() override;

private:
    bool m_IsDisabled = false;
};

}  // namespace ProjectUtils
