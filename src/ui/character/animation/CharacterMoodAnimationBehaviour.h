/*
 * Keeps the body parts and the single sequence that moves them; each mood change replaces that
 * sequence.
 */
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "ui/character/animation/CharacterMoodAnimationComponent.h"

// Moves every body part to the pose of a mood in 0.3 s.
class CharacterMoodAnimationBehaviour final : public engine::Behaviour {
public:
    static constexpr float Duration = 0.3f;

    // Not owned here. Null entries are skipped.
    std::vector<CharacterMoodAnimationComponent*> m_CharacterElements;

    void ChangeToNormalEmotion();
    void ChangeToHappyEmotion();
    void ChangeToSadEmotion();

    const engine::tween::Sequence& GetMainSeq() const { return MainSeq; }

private:
    void ChangeTo(CharacterMoodAnimationComponent::Pose CharacterMoodAnimationComponent::*emotion);

    // The latest change, default-built until the first one is asked for.
    engine::tween::Sequence MainSeq;
};
