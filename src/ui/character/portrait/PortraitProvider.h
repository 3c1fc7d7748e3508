/*
 * Gathers what a character's portrait needs: the character's state and one provider each for
 * clothes, age and mood. GetValue hands the finished portrait back by value. The container fills
 * the constructor from the Inject list, so the list and the parameters must keep the same order.
 */
#pragma once

#include <memory>

#include "core/CharacterState.h"
#include "di/Deps.h"
#include "ui/character/portrait/CharacterAgeProvider.h"
#include "ui/character/portrait/CharacterClothesProvider.h"
#include "ui/character/portrait/CharacterMoodProvider.h"
#include "ui/character/portrait/Portrait.h"

namespace CharacterViewIntegration {

class PortraitProvider {
public:
    using Inject = di::Deps<GameView::CharacterState, CharacterClothesProvider, CharacterAgeProvider,
                            CharacterMoodProvider>;
    PortraitProvider(std::shared_ptr<const GameView::CharacterState> state,
                     std::shared_ptr<const CharacterClothesProvider> clothes,
                     std::shared_ptr<const CharacterAgeProvider> age,
                     std::shared_ptr<const CharacterMoodProvider> mood);

    CharacterView::Portrait GetValue() const;

private:
    // All four are pointers to const, so this class can read the state and the parts but not
    // change them.
    std::shared_ptr<const GameView::CharacterState> m_State;
    std::shared_ptr<const CharacterClothesProvider> m_Clothes;
    std::shared_ptr<const CharacterAgeProvider> m_Age;
    std::shared_ptr<const CharacterMoodProvider> m_Mood;
};

}  // namespace CharacterViewIntegration
