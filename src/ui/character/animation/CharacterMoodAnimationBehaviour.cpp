/*
 * Tweens the body parts together to the pose of one mood. The three public methods differ only in
 * the pose member they pass to ChangeTo. It builds a part sequence of move, rotation and scale for
 * each element and joins these into one, kept in MainSeq so that the next change can stop it.
 */
#include "ui/character/animation/CharacterMoodAnimationBehaviour.h"

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

void CharacterMoodAnimationBehaviour::ChangeToNormalEmotion() {
    ChangeTo(&CharacterMoodAnimationComponent::NormalEmotion);
}

void CharacterMoodAnimationBehaviour::ChangeToHappyEmotion() {
    ChangeTo(&CharacterMoodAnimationComponent::HappyEmotion);
}

void CharacterMoodAnimationBehaviour::ChangeToSadEmotion() {
    ChangeTo(&CharacterMoodAnimationComponent::SadEmotion);
}

void CharacterMoodAnimationBehaviour::ChangeTo(
    CharacterMoodAnimationComponent::Pose CharacterMoodAnimationComponent::*emotion) {
    namespace tw = engine::tween;
    // Stops the change still under way, or two sequences would pull at the same transforms.
    MainSeq.Kill();
    tw::TweenManager& manager = tw::TweenManager::For(GetEngine());
    tw::Sequence sequence = manager.CreateSequence();
    for (CharacterMoodAnimationComponent* element : m_CharacterElements) {
        if (!element) {
            continue;
        }
        // Copied, since the completion callback runs long after this loop pass and needs a pose of
        // its own.
        const CharacterMoodAnimationComponent::Pose pose = element->*emotion;
        engine::RectTransform& transform = element->GetRectTransform();
        tw::Sequence part = manager.CreateSequence();
        part.Join(tw::MoveAnchored(transform, pose.LocalPosition, Duration).SetEase(tw::Ease::InOutSine))
            .Join(tw::RotateTo(transform, pose.LocalRotation, Duration, tw::RotateMode::Shortest)
                      .SetEase(tw::Ease::InOutSine))
            .Join(tw::ScaleTo(transform, pose.LocalScale, Duration).SetEase(tw::Ease::InOutSine))
            .SetLink(element->GetGameObject())
            .OnComplete([&transform, pose] {
                // Writes the pose's own values at the end, so the result does not depend on where
                // the last tween step left the part.
                transform.SetAnchoredPosition(pose.LocalPosition);
                transform.SetLocalRotation(pose.LocalRotation);
                transform.SetLocalScale(pose.LocalScale);
            });
        // Joined parts run side by side: five parts take 0.3 s, not 1.5 s.
        sequence.Join(part);
    }
    MainSeq = sequence;
}
