/*
 * Plays the banknotes as one routine that starts a separate sequence per note, Stagger seconds
 * apart. PlayTween clears the previous run first, so the routine handle and m_Tweens belong to one
 * run at a time. On an inactive or disabled object it only stops what was running.
 */
#include "ui/animations/BusinessMoneyFallTween.h"

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "ui/animations/GraphicFade.h"

namespace tw = engine::tween;

void BusinessMoneyFallTween::PlayTween() {
    StopAllTweens();
    if (IsActiveAndEnabled()) {
        m_Routine = StartRoutine(Play());
    }
}

void BusinessMoneyFallTween::StopAllTweens() {
    // The routine goes first, or it would go on starting the remaining notes after the list is
    // cleared.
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
    // All notes are hidden before the first wait, so on a restart those still waiting their turn
    // do not linger where the last run left them.
    for (engine::widgets::Image* money : m_Moneys) {
        money->GetRectTransform().SetAnchoredPosition(StartPosition);
        money->GetRectTransform().SetLocalScale({0.0f, 0.0f});
    }
    for (engine::widgets::Image* money : m_Moneys) {
        m_Tweens.push_back(Fall(*money));
        co_yield engine::WaitForSeconds{Stagger};
    }
}

tw::Sequence BusinessMoneyFallTween::Fall(engine::widgets::Image& money) {
    tw::TweenManager& manager = tw::TweenManager::For(GetEngine());
    // Picks the side once per note; it mirrors the starting tilt and the whole sway.
    const float side = manager.NextRandom() < 0.5f ? -1.0f : 1.0f;
    engine::RectTransform& rt = money.GetRectTransform();
    // Where it starts, before any of its tweens reads its start.
    rt.SetAnchoredPosition(StartPosition);
    rt.SetLocalScale({0.0f, 0.0f});
    rt.SetLocalRotation(side * -95.0f);
    // An earlier run may have faded the note out.
    GraphicFade::SetAlpha(money, 1.0f);
    tw::Sequence sequence = manager.CreateSequence();
    sequence.Insert(0.0f, tw::ScaleTo(rt, engine::Vector2{1.0f, 1.0f}, 0.33f).SetEase(tw::Ease::OutBack));
    // The fall with a small bounce.
    sequence.Insert(0.25f, tw::MoveAnchoredY(rt, 0.0f, 0.5f).SetEase(tw::Ease::InSine));
    sequence.Insert(0.75f, tw::MoveAnchoredY(rt, 7.5f, 0.16f).SetEase(tw::Ease::OutSine));
    sequence.Insert(0.91f, tw::MoveAnchoredY(rt, 0.0f, 0.17f).SetEase(tw::Ease::InSine));
    // The sway, dying out.
    float at = 0.0f;
    // Each call starts where the last one ended, because it advances the captured time: 0, 0.25,
    // 0.67, 0.84, 1.0, 1.17, ending at 1.25.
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
    // The fade runs from 1.33 to 1.83, which is FallDuration; a change to the sway times moves it.
    sequence.Insert(at + 0.08f, GraphicFade::To(money, 0.0f, 0.5f).SetEase(tw::Ease::InOutSine));
    sequence.SetLink(money.GetGameObject());
    return sequence;
}
