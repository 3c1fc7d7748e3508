#include "flow/newgame/KeyboardHandleBehaviour.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace NewGame {

void KeyboardHandleBehaviour::OnEnable() {
    if (!m_Target) {
        return;
    }
    m_WasActive = IsKeyboardVisible();
    m_BaseY = m_Target->GetWorldPosition().Y;
}

void KeyboardHandleBehaviour::Update(float) {
    if (!m_Target) {
        return;
    }
    bool visible = IsKeyboardVisible();
    if (visible == m_WasActive) {
        return;
    }
    m_WasActive = visible;
    m_Tween.Kill();
    float target = visible ? m_Animation.Offset : 0.0f;
    float span =
        m_Animation.Offset != 0.0f ? std::abs(target - m_Value) / std::abs(m_Animation.Offset) : 0.0f;
    m_Tween = engine::tween::FloatTo(
        *this, [](const KeyboardHandleBehaviour& self) { return self.m_Value; },
        [](KeyboardHandleBehaviour& self, float value) {
            self.m_Value = value;
            engine::Vector2 position = self.m_Target->GetWorldPosition();
            engine::RectTransform& rt = *self.m_Target;
            engine::Vector2 local = rt.GetAnchoredPosition();
            rt.SetAnchoredPosition({local.X, local.Y + (self.m_BaseY + value - position.Y)});
        },
        target, m_Animation.Duration * span);
}

void KeyboardHandleBehaviour::OnDisable() {
    m_Tween.Kill();
}

}  // namespace NewGame
