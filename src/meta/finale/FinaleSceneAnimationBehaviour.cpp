#include "meta/finale/FinaleSceneAnimationBehaviour.h"

#include "engine/tween/Shortcuts.h"
#include "engine/widgets/CanvasGroup.h"

namespace FinaleScene {

void FinaleSceneAnimationBehaviour::Start() {
    if (m_Frames.empty()) {
        return;
    }
    if (m_AnimationInfo && m_AnimationInfo->ShouldPlayAnimation()) {
        StartRoutine(Film());
    } else {
        ShowFinalState();
    }
}

void FinaleSceneAnimationBehaviour::ApplyFrame(const Frame& frame) {
    if (m_Background) {
        m_Background->SetSprite(frame.Background);
    }
    if (m_Rocket) {
        engine::RectTransform& rocket = m_Rocket->GetRectTransform();
        rocket.SetAnchoredPosition(frame.StartPosition);
        rocket.SetLocalRotation(frame.Rotation);
        rocket.SetLocalScale({frame.Scale, frame.Scale});
    }
}

void FinaleSceneAnimationBehaviour::ShowFinalState() {
    if (m_Frames.empty()) {
        return;
    }
    const Frame& last = m_Frames.back();
    ApplyFrame(last);
    if (m_Rocket) {
        m_Rocket->GetRectTransform().SetAnchoredPosition(last.EndPosition);
    }
    if (m_Characters) {
        m_Characters->SetActive(true);
        m_Characters->GetRectTransform().SetLocalScale({1.0f, 1.0f});
        if (auto* group = m_Characters->GetComponent<engine::widgets::CanvasGroup>()) {
            group->SetAlpha(1.0f);
        }
    }
}

engine::Routine FinaleSceneAnimationBehaviour::Film() {
    m_IsPlaying = true;
    for (std::size_t i = 0; i < m_Frames.size(); ++i) {
        const Frame& frame = m_Frames[i];
        const bool isLast = i + 1 == m_Frames.size();
        ApplyFrame(frame);
        if (!m_Rocket) {
            continue;
        }
        if (isLast) {
            m_Rocket->AnimateLanding(frame.Duration);
        } else {
            m_Rocket->AnimateFlight();
        }
        engine::tween::Tween move =
            engine::tween::MoveAnchored(m_Rocket->GetRectTransform(), frame.EndPosition, frame.Duration)
                .SetEase(isLast ? engine::tween::Ease::OutSine : engine::tween::Ease::Linear);
        co_yield move.WaitForCompletion();
    }
    co_yield engine::WaitForSeconds{PauseBeforeCharacters};
    if (m_Characters) {
        m_Characters->SetActive(true);
        engine::RectTransform& characters = m_Characters->GetRectTransform();
        characters.SetLocalScale({0.0f, 0.0f});
        engine::tween::Tween grow = engine::tween::ScaleTo(characters, 1.0f, CharactersSeconds);
        if (auto* group = m_Characters->GetComponent<engine::widgets::CanvasGroup>()) {
            group->SetAlpha(0.0f);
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
