/*
 * Plays the small decorative animations of screens: falling banknotes, sky animations at
 * intervals, a shake and a title that pops in and out. Timed repetition runs in routines that
 * yield between steps, while movement, scale and fading run as tweens or sequences. Each animation
 * keeps a handle to what it started and stops that before starting again, so calls can be repeated
 * at any moment. Random choices draw from the engine's tween manager.
 */
#include "ui/small/DecorativeAnimations.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace tw = engine::tween;

namespace {

float Alpha(const engine::widgets::Graphic& graphic) {
    return static_cast<float>(graphic.GetColour().A) / 255.0f;
}

// The clamp matters because the alpha is stored in one byte: 1.1 would give 281 and wrap round to
// 25. A value of 0.5 is stored as 128.
void SetAlpha(engine::widgets::Graphic& graphic, float alpha) {
    engine::Rgba colour = graphic.GetColour();
    colour.A = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    graphic.SetColour(colour);
}

tw::Tween FadeGraphic(engine::widgets::Graphic& graphic, float alpha, float duration) {
    return tw::FadeTo(graphic, &Alpha, &SetAlpha, alpha, duration);
}

}  // namespace

// Restarts from the beginning; on an inactive object it just stops what was running.
void BusinessMoneyFallTween::PlayTween() {
    StopAllTweens();
    if (IsActiveAndEnabled()) {
        m_Routine = StartRoutine(Play());
    }
}

void BusinessMoneyFallTween::StopAllTweens() {
    // The routine stops first, so it cannot add another fall after the list is cleared.
    StopRoutine(m_Routine);
    m_Routine = {};
    for (tw::Sequence& sequence : m_Tweens) {
        if (sequence.IsActive()) {
            sequence.Kill();
        }
    }
    m_Tweens.clear();
}

engine::Routine BusinessMoneyFallTween::Play() {
    // All banknotes are shrunk to nothing before the first one falls, so those still waiting for
    // their turn are not seen.
    for (engine::widgets::Image* money : m_Moneys) {
        money->GetRectTransform().SetAnchoredPosition(StartPosition);
        money->GetRectTransform().SetLocalScale({0.0f, 0.0f});
    }
    for (engine::widgets::Image* money : m_Moneys) {
        m_Tweens.push_back(Fall(*money));
        // The falls overlap: the third banknote starts 0.14 seconds after the first, long before
        // that one has landed.
        co_yield engine::WaitForSeconds{Stagger};
    }
}

tw::Sequence BusinessMoneyFallTween::Fall(engine::widgets::Image& money) {
    tw::TweenManager& manager = tw::TweenManager::For(GetEngine());
    // Picks the side a banknote leans to; the sign mirrors the whole sway.
    const float side = manager.NextRandom() < 0.5f ? -1.0f : 1.0f;
    engine::RectTransform& rt = money.GetRectTransform();
    // Where it starts, before any of its tweens reads its start.
    rt.SetAnchoredPosition(StartPosition);
    rt.SetLocalScale({0.0f, 0.0f});
    rt.SetLocalRotation(side * -95.0f);
    SetAlpha(money, 1.0f);
    tw::Sequence sequence = manager.CreateSequence();
    sequence.Insert(0.0f, tw::ScaleTo(rt, engine::Vector2{1.0f, 1.0f}, 0.33f).SetEase(tw::Ease::OutBack));
    // The fall with a small bounce.
    sequence.Insert(0.25f, tw::MoveAnchoredY(rt, 0.0f, 0.5f).SetEase(tw::Ease::InSine));
    // The three moves follow on without a gap: down until 0.75, up by 7.5 until 0.91, down again
    // until 1.08.
    sequence.Insert(0.75f, tw::MoveAnchoredY(rt, 7.5f, 0.16f).SetEase(tw::Ease::OutSine));
    sequence.Insert(0.91f, tw::MoveAnchoredY(rt, 0.0f, 0.17f).SetEase(tw::Ease::InSine));
    // The sway, dying out.
    float at = 0.0f;
    // Each call starts where the last one ended, since it moves the shared time on by its
    // duration.
    auto rotate = [&](float degrees, float duration, tw::Ease ease) {
        sequence.Insert(at, tw::RotateTo(rt, degrees, duration, tw::RotateMode::Shortest).SetEase(ease));
        at += duration;
    };
    rotate(0.0f, 0.25f, tw::Ease::OutSine);
    rotate(side * 25.0f, 0.42f, tw::Ease::InOutSine);
    rotate(side * -10.0f, 0.17f, tw::Ease::InOutSine);
    rotate(side * 5.0f, 0.16f, tw::Ease::InOutSine);
    rotate(side * -3.0f, 0.17f, tw::Ease::InOutSine);
    rotate(0.0f, 0.08f, tw::Ease::InOutSine);
    // The turns add up to 1.25, so the fade runs from 1.33 to 1.83, which is FallDuration; change
    // the two together.
    sequence.Insert(at + 0.08f, FadeGraphic(money, 0.0f, 0.5f).SetEase(tw::Ease::InOutSine));
    sequence.SetLink(money.GetGameObject());
    return sequence;
}

bool BaseBackgroundAnimation::CheckPlayingAnimationName(const std::string& name) const {
    return _animator && _animator->GetCurrentAnimatorStateInfo(0).IsName(name);
}

void BaseBackgroundAnimation::ShowRandomAnimation(const std::string& name, int min, int max) {
    if (!_animator || max <= min) {
        return;
    }
    const float draw = tw::TweenManager::For(GetEngine()).NextRandom();
    // For 1 to 4 a draw of 0.5 gives 1 + 1 = 2. The upper limit keeps a draw of exactly 1 from
    // giving 4, which is excluded.
    const int number = std::min(max - 1, min + static_cast<int>(draw * static_cast<float>(max - min)));
    _animator->Play(name + std::to_string(number));
}

void BaseBackgroundAnimation::PlayRandomVariant() {
    // A variant already playing is left to finish, and this turn is skipped.
    if (CheckPlayingAnimationName(IdleStarAnimation)) {
        ShowRandomAnimation(StarShineAnimation, MinAnimationNumber, MaxAnimationNumber);
    }
}

void BackgroundAnimator::StartLoopAnimation(float airplaneInterval, float fallingStarsInterval,
                                            float staticStarsInterval) {
    // The intervals are stored before the routine starts, because Loop copies them into its
    // countdowns.
    m_AirplaneInterval = airplaneInterval;
    m_FallingStarsInterval = fallingStarsInterval;
    m_StaticStarsInterval = staticStarsInterval;
    StopLoopAnimation();
    m_LoopAnimation = StartRoutine(Loop());
}

void BackgroundAnimator::StopLoopAnimation() {
    StopRoutine(m_LoopAnimation);
    m_LoopAnimation = {};
}

// Three independent countdowns, checked once per frame. Each restarts from its full interval even
// when nothing could play, and an interval of 0 or less fires on every frame.
engine::Routine BackgroundAnimator::Loop() {
    float stars = m_StaticStarsInterval;
    float airplane = m_AirplaneInterval;
    float fallingStars = m_FallingStarsInterval;
    tw::TweenManager& random = tw::TweenManager::For(GetEngine());
    while (true) {
        const float dt = GetEngine().GetTime().GetDeltaTime();
        stars -= dt;
        if (stars <= 0.0f) {
            if (!m_Stars.empty()) {
                // With four stars a draw of 0.6 picks index 2; the limit keeps a draw of 1 inside
                // the list.
                const auto index = std::min(m_Stars.size() - 1,
                                            static_cast<std::size_t>(random.NextRandom() * m_Stars.size()));
                m_Stars[index]->PlayRandomVariant();
            }
            stars = m_StaticStarsInterval;
        }
        airplane -= dt;
        if (airplane <= 0.0f) {
            if (m_AirplaneAnimation) {
                m_AirplaneAnimation->PlayRandomVariant();
            }
            airplane = m_AirplaneInterval;
        }
        fallingStars -= dt;
        if (fallingStars <= 0.0f) {
            if (m_FallingStarsAnimation) {
                m_FallingStarsAnimation->PlayRandomVariant();
            }
            fallingStars = m_FallingStarsInterval;
        }
        co_yield engine::NextFrame{};
    }
}

void ShakeAnimation::StartShake(float time) {
    // A new shake replaces the running one instead of adding to it.
    m_Animation.Kill();
    tw::Shake shake;
    shake.Duration = time;
    shake.Strength = {m_Strength, m_Strength};
    shake.Vibrato = 10;
    shake.Randomness = 90.0f;
    shake.FadeOut = true;
    m_Animation = tw::ShakeAnchored(GetRectTransform(), shake);
}

void ShowAndHideTitle::Animate(float fromAlpha, engine::Vector2 fromScale, float toAlpha,
                               engine::Vector2 toScale, float duration, tw::Ease scaleEase) {
    // The old sequence is stopped before the start values are set, or it could overwrite them.
    if (MainSeq.IsActive()) {
        MainSeq.Kill();
    }
    if (!m_Text) {
        return;
    }
    engine::widgets::Graphic& text = *m_Text;
    engine::RectTransform& rt = text.GetRectTransform();
    // The new sequence starts from its own start, wherever the last one stood.
    SetAlpha(text, fromAlpha);
    rt.SetLocalScale(fromScale);
    MainSeq = tw::TweenManager::For(GetEngine()).CreateSequence();
    MainSeq.Insert(0.0f, tw::ScaleTo(rt, toScale, duration).SetEase(scaleEase));
    MainSeq.Insert(0.0f, FadeGraphic(text, toAlpha, duration).SetEase(tw::Ease::InOutSine));
    // Sets the exact end values once more. The scale and alpha are captured by value because the
    // arguments are gone by the time this runs.
    MainSeq.OnComplete([&text, &rt, toAlpha, toScale] {
        SetAlpha(text, toAlpha);
        rt.SetLocalScale(toScale);
    });
    MainSeq.SetLink(text.GetGameObject());
}

void ShowAndHideTitle::ShowTitle() {
    // The title grows past its full size and settles back; hiding takes 0.2 instead of 0.3 and has
    // no overshoot.
    Animate(0.0f, {0.0f, 0.0f}, 1.0f, {1.0f, 1.0f}, 0.3f, tw::Ease::OutBack);
}

void ShowAndHideTitle::HideTitle() {
    Animate(1.0f, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f}, 0.2f, tw::Ease::InSine);
}
