/*
 * Forwards play requests to one current target, held as a raw pointer beside a weak token of its
 * game object's lifetime. IsReady and Play reach it through Target(), which tests the token before
 * it gives out the pointer.
 */
#include "ui/character/animation/CharacterAnimationPlayer.h"

#include "engine/GameObject.h"

namespace CharacterView {

void CharacterAnimationPlayer::SetTarget(CharacterPlayAnimationBehaviour* target) {
    m_Target = target;
    // A null target gets an empty token, which counts as expired.
    m_TargetLifetime = target ? target->GetGameObject().GetLifetime() : std::weak_ptr<void>();
}

CharacterPlayAnimationBehaviour* CharacterAnimationPlayer::Target() const {
    return m_TargetLifetime.expired() ? nullptr : m_Target;
}

bool CharacterAnimationPlayer::IsReady() const {
    CharacterPlayAnimationBehaviour* target = Target();
    return target && !target->GetGameObject().IsDestroyed() && target->GetGameObject().IsActiveInHierarchy();
}

void CharacterAnimationPlayer::Play(const std::string& animationName) {
    if (IsReady()) {
        Target()->Play(animationName);
    }
}

}  // namespace CharacterView
