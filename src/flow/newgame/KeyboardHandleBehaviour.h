/*
 * Follows an optional screen keyboard and slides one panel between its resting height and a raised
 * one. Update compares the keyboard's visibility with the last state seen, and only a change
 * starts a tween.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/tween/Tween.h"
#include "flow/newgame/IScreenKeyboard.h"
#include "frame/objects/Injectable.h"

namespace NewGame {

// Moves a panel up while the on-screen keyboard is shown.
class KeyboardHandleBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<KeyboardHandleBehaviour> {
public:
    struct Animation {
        float Offset = 300.0f;
        float Duration = 0.25f;
    };

    using Inject = di::Deps<di::Optional<IScreenKeyboard>>;
    void Init(di::Optional<IScreenKeyboard> keyboard) { m_Keyboard = std::move(keyboard); }

    engine::RectTransform* m_Target = nullptr;
    Animation m_Animation;

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    bool IsKeyboardVisible() const { return m_Keyboard && m_Keyboard->IsVisible(); }

    std::shared_ptr<IScreenKeyboard> m_Keyboard;
    bool m_WasActive = false;
    // Current lift over m_BaseY. It outlives a killed tween, so a reversal starts from where the
    // panel is.
    float m_Value = 0.0f;
    // World height of the target as read in OnEnable.
    float m_BaseY = 0.0f;
    engine::tween::Tween m_Tween;
};

}  // namespace NewGame
