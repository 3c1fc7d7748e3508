/*
 * Starts a hint through a launcher that may be absent, and loops a bob on a rect by tweening its
 * anchored Y to an offset and back to zero.
 */
#include "tutorial/hints/HintsSceneControls.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace Tutorial {

void HintsSequenceLaunchBehaviour::Launch(const std::string& hint) {
    if (m_Launcher) {
        m_Launcher->StartSequence(hint, nullptr);
    }
}

void HintsAttentionAnimationBehaviour::Run() {
    // Running again first kills the earlier loop and puts the target home, so two loops never pull
    // at one rect.
    Stop();
    if (!Target) {
        return;
    }
    engine::tween::Sequence sequence = engine::tween::TweenManager::For(GetEngine()).CreateSequence();
    sequence.Append(
        engine::tween::MoveAnchoredY(*Target, OffsetY, Duration).SetEase(engine::tween::Ease::OutSine));
    sequence.Append(
        engine::tween::MoveAnchoredY(*Target, 0.0f, Duration).SetEase(engine::tween::Ease::OutSine));
    sequence.AppendInterval(Cooldown);
    // With the default fields one loop lasts 0.3 + 0.3 + 1.0 = 1.6 seconds.
    sequence.SetLoops(-1).SetLink(GetGameObject());
    m_Animation = sequence;
}

void HintsAttentionAnimationBehaviour::Stop() {
    if (m_Animation.IsActive()) {
        m_Animation.Kill();
    }
    m_Animation = {};
    ResetTarget();
}

void HintsAttentionAnimationBehaviour::ResetTarget() {
    if (Target) {
        Target->SetAnchoredPosition({0.0f, 0.0f});
    }
}

}  // namespace Tutorial
