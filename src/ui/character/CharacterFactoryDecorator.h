/*
 * Declares a character factory that stands in front of another one and tells the animation player
 * about new animated characters.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "ui/character/CharacterCreatingBehaviour.h"
#include "ui/character/CharacterType.h"
#include "ui/character/ICharacterController.h"
#include "ui/character/animation/CharacterAnimationPlayer.h"
#include "ui/character/portrait/Portrait.h"

namespace CharacterView {

// Forwards to the character factory and makes every new animated character the player's target.
class CharacterFactoryDecorator final : public CharacterCreatingBehaviour::ICharacterFactory {
public:
    using Inject = di::Deps<CharacterCreatingBehaviour::ICharacterFactory, CharacterAnimationPlayer>;
    CharacterFactoryDecorator(std::shared_ptr<CharacterCreatingBehaviour::ICharacterFactory> factory,
                              std::shared_ptr<CharacterAnimationPlayer> player);

    // The answer comes straight from the wrapped factory, so the rules for recreating live there
    // alone.
    bool ShouldRecreate(CharacterType type, const Portrait& prevPortrait,
                        const Portrait& newPortrait) override;
    ICharacterController* Create(CharacterType type, const Portrait& portrait) override;

private:
    // This pointer and the player are used without a null check, so both must be set at
    // construction.
    std::shared_ptr<CharacterCreatingBehaviour::ICharacterFactory> m_Factory;
    std::shared_ptr<CharacterAnimationPlayer> m_Player;
};

}  // namespace CharacterView
