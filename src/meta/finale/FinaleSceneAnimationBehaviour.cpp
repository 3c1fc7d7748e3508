/*
 * Plays the finale as one routine, or jumps to its last picture when the record says the film was
 * seen. Start makes that choice once; both ways place the scene through ApplyFrame. Only a film
 * that reaches its end reports back to the record, so a routine cut short leaves it unseen.
 */
#include "meta/finale/FinaleSceneAnimationBehaviour.h"

#include "engine/tween/Shortcuts.h"
#include "engine/widgets/CanvasGroup.h"

namespace FinaleScene {

void FinaleSceneAnimationBehaviour::Start() {
    if (Frames.empty()) {
        return;
    }
    if (m_AnimationInfo && m_AnimationInfo->ShouldPlayAnimation()) {
        StartRoutine(Film());
    } else {
        ShowFinalState();
    }
}

// Puts the rocket at the start of the frame's way; the film then moves it, while ShowFinalState
// has to set the end position itself.
void FinaleSceneAnimationBehaviour::ApplyFrame(const Frame& frame) {
    if (Background) {
        Background->SetSprite(frame.Background);
    }
    if (Rocket) {
        engine::RectTransform& rocket = Rocket->GetRectTransform();
        rocket.SetAnchoredPosition(frame.StartPosition);
        rocket.SetLocalRotation(frame.Rotation);
        rocket.SetLocalScale({frame.Scale, frame.Scale});
    }
}

void FinaleSceneAnimationBehaviour::ShowFinalState() {
    if (Frames.empty()) {
        return;
    }
    const Frame& last = Frames.back();
    ApplyFrame(last);
    if (Rocket) {
        Rocket->GetRectTransform().SetAnchoredPosition(last.EndPosition);
    }
    if (Characters) {
        Characters->SetActive(true);
        Characters->GetRectTransform().SetLocalScale({1.0f, 1.0f});
        if (auto* group = Characters->GetComponent<engine::widgets::CanvasGroup>()) {
            group->SetAlpha(1.0f);
        }
    }
}

engine::Routine FinaleSceneAnimationBehaviour::Film() {
    m_IsPlaying = true;
    for (std::size_t i = 0; i < Frames.size(); ++i) {
        // The reference is held across the waits below, so Frames must not change while the film
        // runs.
        const Frame& frame = Frames[i];
        const bool isLast = i + 1 == Frames.size();
        ApplyFrame(frame);
        // Without a rocket there is no tween to wait for, so the backgrounds pass without a pause.
        if (!Rocket) {
            continue;
        }
        if (isLast) {
            Rocket->AnimateLanding(frame.Duration);
        } else {
            Rocket->AnimateFlight();
        }
        engine::tween::Tween move =
            engine::tween::MoveAnchored(Rocket->GetRectTransform(), frame.EndPosition, frame.Duration)
                .SetEase(isLast ? engine::tween::Ease::OutSine : engine::tween::Ease::Linear);
        // The next frame begins only after this move has ended, which makes the frame durations
        // add up.
        co_yield move.WaitForCompletion();
    }
    co_yield engine::WaitForSeconds{PauseBeforeCharacters};
    if (Characters) {
        Characters->SetActive(true);
        engine::RectTransform& characters = Characters->GetRectTransform();
        characters.SetLocalScale({0.0f, 0.0f});
        engine::tween::Tween grow = engine::tween::ScaleTo(characters, 1.0f, CharactersSeconds);
        if (auto* group = Characters->GetComponent<engine::widgets::CanvasGroup>()) {
            group->SetAlpha(0.0f);
            // Nobody waits for the fade; it takes as long as the growth awaited below.
            engine::tween::FadeTo(*group, &engine::widgets::CanvasGroup::GetAlpha,
                                  &engine::widgets::CanvasGroup::SetAlpha, 1.0f, CharactersSeconds);
        }
        co_yield grow.WaitForCompletion();
    }
    m_IsPlaying = false;
    // Seen only once it has played to its end.
    if (m_AnimationInfo) {
        m_AnimationInfo->OnAnimationCompleted();
    }
}

}  // namespace FinaleScene
