/*
 * Moves a panel between hidden at 0 and shown at 1, with one number driving scale and opacity
 * together. The number is read back from the scale's X, so a new animation goes on from where the
 * last one stopped. Show and Hide share one path, which turns pointer input off at the start and
 * on again at completion.
 */
#include "shell/dialogs/layer/DialogPanelAnimationBehaviour.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "shell/dialogs/layer/AnimationSettings.h"

namespace GameView {

float DialogPanelAnimationBehaviour::State() const {
    return GetRectTransform().GetLocalScale().X;
}

void DialogPanelAnimationBehaviour::SetState(float state) {
    GetRectTransform().SetLocalScale({state, state});
    // A panel without a canvas group still scales, but neither fades nor stops taking input.
    if (auto* group = GetComponent<engine::widgets::CanvasGroup>()) {
        group->SetAlpha(state);
    }
}

void DialogPanelAnimationBehaviour::SetTakesInput(bool takesInput) {
    if (auto* group = GetComponent<engine::widgets::CanvasGroup>()) {
        group->SetBlocksRaycasts(takesInput);
    }
}

void DialogPanelAnimationBehaviour::SetVisible(bool isVisible) {
    m_Animation.Kill();
    // A stopped animation had turned input off, so an instant change turns it on again, for a
    // hidden panel too.
    SetTakesInput(true);
    SetState(isVisible ? 1.0f : 0.0f);
}

std::shared_ptr<engine::AsyncOperation> DialogPanelAnimationBehaviour::Show() {
    return AnimateTo(1.0f);
}

std::shared_ptr<engine::AsyncOperation> DialogPanelAnimationBehaviour::Hide() {
    return AnimateTo(0.0f);
}

std::shared_ptr<engine::AsyncOperation> DialogPanelAnimationBehaviour::AnimateTo(float target) {
    m_Animation.Kill();
    SetTakesInput(false);
    // The time follows the distance left: a hide that starts at state 0.25 takes 0.25 * 0.2 =
    // 0.05.
    const float duration = std::abs(target - State()) * AnimationSettings::DefaultDuration;
    auto& manager = engine::tween::TweenManager::For(GetEngine());
    m_Animation =
        manager.To([this] { return State(); }, [this](float state) { SetState(state); }, target, duration);
    m_Animation.SetTarget(this).SetLink(GetGameObject()).OnComplete([this] { SetTakesInput(true); });
    return m_Animation.WaitForCompletion();
}

void DialogPanelAnimationBehaviour::OnDestroy() {
    m_Animation.Kill();
}

}  // namespace GameView
