/*
 * Maps a 0 to 1 value onto the tilted range and writes it to the slider at once or through a
 * tween.
 */
#include "ui/widgets/SingleImageSlider.h"

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"

void SingleImageSlider::SetValue01(float value, bool animate) {
    if (!m_Slider) {
        return;
    }
    const float shown = GetShownValue(value);
    if (!animate) {
        m_Slider->SetValue(shown);
        return;
    }
    // Repeating the target of the last slide lets that slide run on instead of restarting it.
    if (shown == m_AnimateTo) {
        return;
    }
    m_AnimateTo = shown;
    m_Tween.Kill();
    engine::widgets::Slider* slider = m_Slider;
    m_Tween = engine::tween::TweenManager::For(GetEngine())
                  .To([slider] { return slider->GetValue(); }, [slider](float v) { slider->SetValue(v); },
                      shown, Duration)
                  .SetTarget(slider)
                  .SetLink(GetGameObject());
}
