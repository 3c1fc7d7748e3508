/*
 * Runs a rotation and a scale sequence side by side on the counter's rect, each going out and then
 * back to rest. Play may be called while they run: it kills each old sequence first, so two never
 * drive the same value.
 */
#include "rewards/animation/TicketReaction.h"

#include "engine/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace RewardSystem {

void TicketReaction::Play() {
    using engine::tween::Ease;
    engine::RectTransform& rect = GetRectTransform();
    engine::tween::TweenManager& manager = engine::tween::TweenManager::For(GetEngine());
    // At the default 0.8 the turn takes 0.08 + 0.32 = 0.4 and the swell 0.12 + 0.32 = 0.44.
    const float f = m_DurationFactor;

    m_RotationTween.Kill();
    m_RotationTween = manager.CreateSequence();
    m_RotationTween.Append(engine::tween::RotateTo(rect, rect.GetLocalRotation() + TurnDegrees, 0.1f * f)
                               .SetEase(Ease::OutBack));
    // Returns to an absolute 0, so a bump restarted midway still ends upright.
    m_RotationTween.Append(engine::tween::RotateTo(rect, 0.0f, 0.4f * f).SetEase(Ease::OutBack));
    m_RotationTween.SetLink(GetGameObject());

    m_ScaleTween.Kill();
    const engine::Vector2 scale = rect.GetLocalScale();
    m_ScaleTween = manager.CreateSequence();
    m_ScaleTween.Append(
        engine::tween::ScaleTo(rect, engine::Vector2{scale.X * Swell, scale.Y * Swell}, 0.15f * f)
            .SetEase(Ease::OutBack));
    // Likewise absolute: the counter's resting scale has to be 1.
    m_ScaleTween.Append(engine::tween::ScaleTo(rect, 1.0f, 0.4f * f).SetEase(Ease::OutBack));
    m_ScaleTween.SetLink(GetGameObject());
}

void TicketReaction::OnDisable() {
    m_RotationTween.Kill();
    m_ScaleTween.Kill();
}

}  // namespace RewardSystem
