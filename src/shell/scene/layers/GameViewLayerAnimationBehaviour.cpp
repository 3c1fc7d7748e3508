/*
 * Fades a layer by tweening its canvas group's alpha, with at most one tween held at a time.
 * Showing and hiding share one path that returns something to wait on even when there is nothing
 * to animate.
 */
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/widgets/CanvasGroup.h"
#include "shell/scene/layers/CompletedOperation.h"

namespace GameView {

using engine::widgets::CanvasGroup;

void GameViewLayerAnimationBehaviour::Awake() {
    if (!m_CanvasGroup) {
        m_CanvasGroup = GetComponent<CanvasGroup>();
    }
}

void GameViewLayerAnimationBehaviour::OnDestroy() {
    // The tween writes to the canvas group, so it must not outlive this component.
    m_Animation.Kill();
}

void GameViewLayerAnimationBehaviour::SetVisible(bool isVisible) {
    if (!m_CanvasGroup) {
        return;
    }
    // A running fade would overwrite the alpha set here on its next step.
    m_Animation.Kill();
    m_CanvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
}

std::shared_ptr<engine::AsyncOperation> GameViewLayerAnimationBehaviour::Show() {
    return FadeTo(1.0f);
}

std::shared_ptr<engine::AsyncOperation> GameViewLayerAnimationBehaviour::Hide() {
    return FadeTo(0.0f);
}

std::shared_ptr<engine::AsyncOperation> GameViewLayerAnimationBehaviour::FadeTo(float alpha) {
    if (!m_CanvasGroup) {
        return std::make_shared<CompletedOperation>();
    }
    m_Animation.Kill();
    // The time follows the remaining change, so a fade reversed halfway keeps its pace: from 0.25
    // to 1 takes 0.15 seconds.
    const float duration = std::fabs(alpha - m_CanvasGroup->GetAlpha()) * FullFadeSeconds;
    if (duration <= 0.0f) {
        return std::make_shared<CompletedOperation>();
    }
    m_Animation = engine::tween::FadeTo(*m_CanvasGroup, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, alpha,
                                        duration);
    return m_Animation.WaitForCompletion();
}

}  // namespace GameView
