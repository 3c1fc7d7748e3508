/*
 * Shows and hides the dimming image by changing the alpha of its colour. That alpha is the only
 * record of how far a fade has come, so each new fade starts from what is on screen. Show and Hide
 * share one fade path, and an instant change ends a running fade first. Without a target or with
 * an opacity of 0, the calls do nothing and give no operation to wait for.
 */
#include "shell/dialogs/layer/DialogLayerBackgroundAnimationBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"
#include "engine/widgets/Image.h"
#include "shell/dialogs/layer/AnimationSettings.h"

namespace GameView {

float DialogLayerBackgroundAnimationBehaviour::Alpha() const {
    return static_cast<float>(m_Target->GetColour().A) / 255.0f;
}

void DialogLayerBackgroundAnimationBehaviour::SetAlpha(float alpha) {
    engine::Rgba colour = m_Target->GetColour();
    // Clamped before the conversion, so that a value outside 0..1 can't wrap around in the byte.
    // An alpha of 0.6 is stored as 153.
    colour.A = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    m_Target->SetColour(colour);
}

void DialogLayerBackgroundAnimationBehaviour::SetVisible(bool isVisible) {
    if (!Works()) {
        return;
    }
    m_Animation.Kill();
    m_Target->SetEnabled(isVisible);
    SetAlpha(isVisible ? m_Opacity : 0.0f);
}

std::shared_ptr<engine::AsyncOperation> DialogLayerBackgroundAnimationBehaviour::Show() {
    if (!Works()) {
        return nullptr;
    }
    // Switched on before the fade, since a finished hide leaves the image disabled.
    m_Target->SetEnabled(true);
    return FadeTo(m_Opacity, false);
}

std::shared_ptr<engine::AsyncOperation> DialogLayerBackgroundAnimationBehaviour::Hide() {
    if (!Works()) {
        return nullptr;
    }
    return FadeTo(0.0f, true);
}

std::shared_ptr<engine::AsyncOperation> DialogLayerBackgroundAnimationBehaviour::FadeTo(float target,
                                                                                        bool disableAtEnd) {
    // Stopped before the alpha is read below. With an opacity of 0.6, a hide that starts at about
    // 0.3 takes half of the 0.2 duration. The division needs an opacity above 0, which Show and
    // Hide have checked through Works.
    m_Animation.Kill();
    // A fade between 0 and the full opacity takes the whole duration.
    const float duration = std::abs(target - Alpha()) * AnimationSettings::DefaultDuration / m_Opacity;
    auto& manager = engine::tween::TweenManager::For(GetEngine());
    m_Animation =
        manager.To([this] { return Alpha(); }, [this](float alpha) { SetAlpha(alpha); }, target, duration);
    m_Animation.SetTarget(this).SetLink(GetGameObject());
    if (disableAtEnd) {
        // Only at the end, so that the image is still drawn while it fades out.
        m_Animation.OnComplete([this] { m_Target->SetEnabled(false); });
    }
    return m_Animation.WaitForCompletion();
}

void DialogLayerBackgroundAnimationBehaviour::OnDestroy() {
    m_Animation.Kill();
}

}  // namespace GameView
