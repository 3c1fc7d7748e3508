#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

// A body part's pose for each mood: local position, rotation in degrees and scale (the 2D form of
// position, angles and scale).
class CharacterMoodAnimationComponent final : public engine::Behaviour {
public:
    struct Pose {
        engine::Vector2 LocalPosition;
        float LocalRotation = 0.0f;
        engine::Vector2 LocalScale{1.0f, 1.0f};
    };

    Pose NormalEmotion;
    Pose HappyEmotion;
    Pose SadEmotion;
};
