/*
 * Runs a size pulse and a colour flash as endless yoyo tweens, which start over from their start
 * value when enabled and are killed when disabled.
 */
#include "tutorial/overlay/TutorialHighlightAnimations.h"

#include "engine/tween/Shortcuts.h"

namespace Tutorial {

void TutorialHighlightAnimationBehaviour::ResetSize() {
    m_Tween.Kill();
    if (Rect) {
        Rect->SetSizeDelta({StartSize, StartSize});
    }
}

void TutorialHighlightAnimationBehaviour::OnEnable() {
    if (!Rect) {
        return;
    }
    ResetSize();
    // One leg takes half of CycleDuration, so a cycle of 1 s goes out for 0.5 s and back for 0.5
    // s.
    m_Tween = engine::tween::SizeDeltaTo(*Rect, {EndSize, EndSize}, CycleDuration * 0.5f)
                  .SetEase(engine::tween::Ease::InOutSine)
                  .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void TutorialFlashAnimationBehaviour::OnEnable() {
    if (!Graphic) {
        return;
    }
    Stop();
    Graphic->SetColour(StartColour);
    // Duration is a single leg here, so there and back takes twice as long.
    m_Tween = engine::tween::ColourTo(*Graphic, &engine::widgets::Graphic::GetColour,
                                      &engine::widgets::Graphic::SetColour, EndColour, Duration)
                  .SetEase(engine::tween::Ease::Linear)
                  .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

}  // namespace Tutorial
