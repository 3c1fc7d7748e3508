/*
 * Runs the hint's fade as one tween sequence and keeps the game object active for as long as it
 * plays. Show starts a run unless one is playing and must finish first; Hide ends it early.
 */
#include "shell/hints/PopUpHintAnimationBehaviour.h"

#include "engine/tween/Shortcuts.h"
#include "engine/widgets/CanvasGroup.h"

namespace GameView {

using engine::widgets::CanvasGroup;

void PopUpHintAnimationBehaviour::Show() {
    if (!m_Target || (m_Animation.IsActive() && m_DoNotShowUntilFinish)) {
        return;
    }
    // Ends an old run before SetActive(true), because the completion callback below switches the
    // object off.
    m_Animation.Complete();
    GetGameObject().SetActive(true);
    m_Target->SetAlpha(0.0f);
    auto& tweens = engine::tween::TweenManager::For(GetEngine());
    CanvasGroup& target = *m_Target;
    m_Animation = tweens.CreateSequence();
    // With the default durations a run lasts 0.2 + 2.5 + 0.2 = 2.9 seconds.
    m_Animation
        .Append(engine::tween::FadeTo(target, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 1.0f,
                                      m_ShowDuration))
        .AppendInterval(m_StayVisibleDuration)
        .Append(engine::tween::FadeTo(target, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 0.0f,
                                      m_ShowDuration))
        .OnComplete([this] {
            // Cleared before deactivation, which leads to OnDisable: that then finds no sequence
            // to complete from inside its own callback.
            m_Animation = {};
            GetGameObject().SetActive(false);
        })
        .SetLink(GetGameObject());
}

void PopUpHintAnimationBehaviour::Hide() {
    if (!m_Target) {
        return;
    }
    m_Animation.Complete();
    GetGameObject().SetActive(false);
}

bool PopUpHintAnimationBehaviour::CouldShow() const {
    return !m_DoNotShowUntilFinish || !m_Animation.IsActive();
}

void PopUpHintAnimationBehaviour::OnDisable() {
    m_Animation.Complete();
}

}  // namespace GameView
