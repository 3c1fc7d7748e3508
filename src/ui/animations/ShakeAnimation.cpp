/*
 * Runs one shake at a time on the object's anchored position.
 */
#include "ui/animations/ShakeAnimation.h"

#include "engine/tween/Shortcuts.h"

namespace tw = engine::tween;

void ShakeAnimation::StartShake(float time) {
    // Ends a running shake, so two never move the object together.
    m_Animation.Kill();
    tw::Shake shake;
    shake.Duration = time;
    shake.Strength = {m_Strength, m_Strength};
    shake.Vibrato = 10;
    shake.Randomness = 90.0f;
    shake.FadeOut = true;
    m_Animation = tw::ShakeAnchored(GetRectTransform(), shake);
}
