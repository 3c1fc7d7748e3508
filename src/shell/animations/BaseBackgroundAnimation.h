#pragma once

#include <string>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/animator/Animator.h"

// An element of the sky that plays a random variant of its animation, never over another one.
class BaseBackgroundAnimation : public engine::Behaviour {
public:
    bool CheckPlayingAnimationName(const std::string& name) const;
    // Plays name + a whole number from min (included) to max (excluded).
    void ShowRandomAnimation(const std::string& name, int min, int max);
    // A random variant, only while the idle state plays.
    void PlayRandomVariant();

protected:
    BaseBackgroundAnimation(std::string idle, std::string variant, int min, int max)
        : IdleStarAnimation(std::move(idle)),
          StarShineAnimation(std::move(variant)),
          MinAnimationNumber(min),
          MaxAnimationNumber(max) {}
    void Awake() override { _animator = GetComponent<engine::Animator>(); }

    const std::string IdleStarAnimation;
    const std::string StarShineAnimation;
    const int MinAnimationNumber;
    const int MaxAnimationNumber;

private:
    engine::Animator* _animator = nullptr;
};
