#pragma once

#include <memory>
#include <string>

#include "ui/character/animation/CharacterPlayAnimationBehaviour.h"

namespace CharacterView {

// Hands named animations to the animated character now shown.
class CharacterAnimationPlayer {
public:
    // A target's object that was destroyed stops counting.
    void SetTarget(CharacterPlayAnimationBehaviour* target);
    CharacterPlayAnimationBehaviour* Target() const;
    bool IsReady() const;
    // Dropped while not ready.
    void Play(const std::string& animationName);

private:
    CharacterPlayAnimationBehaviour* m_Target = nullptr;
    std::weak_ptr<void> m_TargetLifetime;
};

}  // namespace CharacterView
