/*
 * Builds a looping tween sequence that rocks the target's local rotation to both sides, and takes
 * it down again. A call while a sequence is active changes nothing, so repeated refreshes of a lit
 * badge do not restart its pause.
 */
#include "ui/items/markers/views/MarkerAnimationBehaviour.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace Markers {

namespace {

engine::tween::Tween Swing(engine::RectTransform& target, float degrees, float duration) {
    return engine::tween::RotateTo(target, degrees, duration).SetEase(engine::tween::Ease::OutSine);
}

}  // namespace

void MarkerAnimationBehaviour::RunAnimation() {
    // A parked cell gets its item while inactive: it starts swinging once it shows again.
    if (m_Animation.IsActive() || m_Target == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    const AnimationSettings& settings = m_UseCustomAnimation ? m_CustomAnimation : DefaultAnimation;
    const float rotation = settings.Rotation;
    // Rest to one side is half the way from side to side, so it gets half the time. By default
    // that is 0.125 s against 0.25 s, and a loop lasts 2.5 + 2 * 0.5 = 3.5 s.
    const float half = settings.Duration * 0.5f;
    const float quarter = settings.Duration * 0.25f;
    engine::tween::Sequence sequence = engine::tween::TweenManager::For(GetEngine()).CreateSequence();
    sequence.AppendInterval(settings.RepeatCooldown);
    sequence.Append(Swing(*m_Target, rotation, quarter));
    sequence.Append(Swing(*m_Target, -rotation, half));
    for (int i = 1; i < settings.RepeatsCount; ++i) {
        sequence.Append(Swing(*m_Target, rotation, half));
        sequence.Append(Swing(*m_Target, -rotation, half));
    }
    sequence.Append(Swing(*m_Target, 0.0f, quarter));
    sequence.SetLoops(-1).SetLink(GetGameObject());
    m_Animation = sequence;
}

void MarkerAnimationBehaviour::StopAnimation() {
    m_Animation.Kill();
    m_Animation = {};
    if (m_Target != nullptr) {
        m_Target->SetLocalRotation(0.0f);
    }
}

}  // namespace Markers
