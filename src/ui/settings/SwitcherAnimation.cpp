/*
 * Sets the width of a fill to show on or off, at once through Set or as a slide through Switch.
 * Both stop a running slide first, so two never write the width together, and both do nothing
 * without a target.
 */
#include "ui/settings/SwitcherAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace GameView {

float SwitcherAnimation::Width(bool isOn) const {
    if (!isOn) {
        return m_MinimizedWidth;
    }
    engine::GameObject* parent = m_Target->GetGameObject().GetParent();
    return parent ? parent->GetRectTransform().GetRect().Width : m_MinimizedWidth;
}

void SwitcherAnimation::SetWidth(float width) {
    // The horizontal size with the current anchors.
    const float parentWidth = m_Target->GetParentRect().Width;
    // The size delta is added to the anchor span: with anchors 0 to 1, a parent 200 wide and a
    // wanted width of 50, it becomes 50 - 200 = -150.
    const float stretch = (m_Target->GetAnchorMax().X - m_Target->GetAnchorMin().X) * parentWidth;
    engine::Vector2 size = m_Target->GetSizeDelta();
    size.X = width - stretch;
    m_Target->SetSizeDelta(size);
}

void SwitcherAnimation::Set(bool isOn) {
    if (!m_Target) {
        return;
    }
    m_Animation.Kill();
    SetWidth(Width(isOn));
    m_IsOn = isOn;
}

void SwitcherAnimation::Switch() {
    if (!m_Target) {
        return;
    }
    m_Animation.Kill();
    const float to = Width(!m_IsOn);
    if (m_AnimationDuration > 0.0f) {
        // Starts from the resting width of the current state, even when the last slide was cut
        // short.
        const float from = Width(m_IsOn);
        SetWidth(from);
        engine::RectTransform* target = m_Target;
        m_Animation = engine::tween::TweenManager::For(GetEngine())
                          .To([target] { return target->GetRect().Width; },
                              [this](float width) { SetWidth(width); }, to, m_AnimationDuration)
                          .SetTarget(target)
                          .SetLink(target->GetGameObject());
    } else {
        SetWidth(to);
    }
    m_IsOn = !m_IsOn;
}

}  // namespace GameView
