/*
 * Wraps another character factory and hands the play component of each new animated character to
 * the animation player.
 */
#include "ui/character/CharacterFactoryDecorator.h"

#include "engine/GameObject.h"

namespace CharacterView {

CharacterFactoryDecorator::CharacterFactoryDecorator(
    std::shared_ptr<CharacterCreatingBehaviour::ICharacterFactory> factory,
    std::shared_ptr<CharacterAnimationPlayer> player)
    : m_Factory(std::move(factory)), m_Player(std::move(player)) {}

bool CharacterFactoryDecorator::ShouldRecreate(CharacterType type, const Portrait& prevPortrait,
                                               const Portrait& newPortrait) {
    return m_Factory->ShouldRecreate(type, prevPortrait, newPortrait);
}

ICharacterController* CharacterFactoryDecorator::Create(CharacterType type, const Portrait& portrait) {
    ICharacterController* character = m_Factory->Create(type, portrait);
    // A static or null result skips this step: the player's target stays untouched, and the anchor
    // is read only from a character that exists.
    if (type == CharacterType::Animated && character) {
        m_Player->SetTarget(
            character->GetAnchor().GetGameObject().GetComponent<CharacterPlayAnimationBehaviour>());
    }
    return character;
}

}  // namespace CharacterView
