/*
 * Drives one character's look from a single position, 0 for unselected and 1 for selected. Both
 * setters stop the running tween first and then reach Apply, either at once or through a new
 * tween.
 */
#include "flow/newgame/SelectionAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace NewGame {

void SelectionAnimation::SetSelected(bool selected) {
    m_Tween.Kill();
    Apply(selected ? 1.0f : 0.0f);
}

void SelectionAnimation::SelectAnimated(bool selected) {
    m_Tween.Kill();
    float target = selected ? 1.0f : 0.0f;
    // The time shrinks with the way left: turning back at 0.4 with a duration of 0.3 s takes 0.12
    // s. With no way left no tween is made.
    float difference = std::abs(target - m_CurrentPosition);
    if (difference > std::numeric_limits<float>::denorm_min()) {
        m_Tween = engine::tween::FloatTo(*this, &SelectionAnimation::GetCurrentPosition,
                                         &SelectionAnimation::Apply, target, m_Duration * difference);
    } else {
        Apply(target);
    }
}

void SelectionAnimation::OnDestroy() {
    // The tween calls Apply on this object, so it must not run on after it.
    m_Tween.Kill();
}

void SelectionAnimation::Apply(float position) {
    float t = std::clamp(position, 0.0f, 1.0f);
    if (m_Target) {
        float scale = m_NormalScale + t * (m_SelectedScale - m_NormalScale);
        m_Target->SetLocalScale({scale, scale});
        m_Target->SetAnchoredPosition({m_NormalPosition.X + t * (m_SelectedPosition.X - m_NormalPosition.X),
                                       m_NormalPosition.Y + t * (m_SelectedPosition.Y - m_NormalPosition.Y)});
    }
    if (m_Blackout) {
        m_Blackout->SetBlackout(1.0f - position);
    }
    m_CurrentPosition = position;
}

}  // namespace NewGame
