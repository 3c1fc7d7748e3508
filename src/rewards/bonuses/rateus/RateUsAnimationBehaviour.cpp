/*
 * Builds one looping tween sequence that pops the stars in by scale and alpha, then pulses the
 * hint text, then begins again from nothing. Enabling the object starts it and disabling it kills
 * it. Play stops the earlier sequence before storing a new one, so two never drive the same
 * graphics.
 */
#include "rewards/bonuses/rateus/RateUsAnimationBehaviour.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace DialogPanel::RateUs {

namespace {

float Alpha(const engine::widgets::Graphic& graphic) {
    return static_cast<float>(graphic.GetColour().A) / 255.0f;
}

void SetAlpha(engine::widgets::Graphic& graphic, float alpha) {
    engine::Rgba colour = graphic.GetColour();
    colour.A = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    graphic.SetColour(colour);
}

engine::tween::Tween FadeTo(engine::widgets::Graphic& graphic, float alpha, float duration) {
    return engine::tween::FadeTo(graphic, &Alpha, &SetAlpha, alpha, duration);
}

}  // namespace

void RateUsAnimationBehaviour::OnEnable() {
    if (!Stars.empty()) {
        Play();
    }
}

void RateUsAnimationBehaviour::OnDisable() {
    Stop();
}

// Rounds up, so the fades cover at least PointerAnimationDuration: 2.0 s with fades of 0.5 s gives
// 4. A zero duration gives 0 fades instead of a division by zero.
int RateUsAnimationBehaviour::TextFadesCount() const {
    const float fade = TextFadeDuration();
    return fade > 0.0f ? static_cast<int>(std::ceil(PointerAnimationDuration / fade)) : 0;
}

void RateUsAnimationBehaviour::Reset() {
    if (Text) {
        SetAlpha(*Text, 0.0f);
    }
    for (engine::widgets::Graphic* star : Stars) {
        if (star) {
            star->GetGameObject().GetRectTransform().SetLocalScale({0.0f, 0.0f});
            SetAlpha(*star, 0.0f);
        }
    }
}

void RateUsAnimationBehaviour::Play() {
    Stop();
    if (Stars.empty()) {
        return;
    }
    // Hides the graphics at once, without waiting for the sequence to reach its own callback.
    Reset();
    engine::tween::Sequence sequence = engine::tween::TweenManager::For(GetEngine()).CreateSequence();
    // Sits at time 0 so that each loop clears what the last one left showing.
    sequence.InsertCallback(0.0f, [this] { Reset(); });
    const float count = static_cast<float>(Stars.size());
    const float each = StarsAnimationDuration / count;
    for (std::size_t k = 0; k < Stars.size(); ++k) {
        engine::widgets::Graphic* star = Stars[k];
        if (!star) {
            // A null star is skipped but its time slot stays: of two stars in 1 s, the second
            // still starts at 0.5 s.
            continue;
        }
        const float at = StarsAnimationDuration * static_cast<float>(k) / count;
        sequence.Insert(at, engine::tween::ScaleTo(star->GetGameObject().GetRectTransform(), 1.0f, each)
                                .SetEase(engine::tween::Ease::OutBack));
        // Inserted at the same time as the scale, so both run together.
        sequence.Insert(at, FadeTo(*star, 1.0f, each));
    }
    if (Text && TextFadesCount() > 0) {
        sequence.Append(FadeTo(*Text, 1.0f, TextFadeDuration())
                            .SetEase(engine::tween::Ease::InOutSine)
                            .SetLoops(TextFadesCount(), engine::tween::LoopType::Yoyo));
    }
    // A round of no length would spin for ever within one frame.
    if (sequence.GetDuration(false) <= 0.0f) {
        sequence.AppendInterval(MinimumRound);
    }
    sequence.SetLoops(-1).SetLink(GetGameObject());
    m_Animation = sequence;
}

void RateUsAnimationBehaviour::Stop() {
    m_Animation.Kill();
    m_Animation = {};
}

}  // namespace DialogPanel::RateUs
