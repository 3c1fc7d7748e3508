/*
 * Puts a portrait together from the state's model and the three providers, asking each of them
 * again on every call, so the result is a snapshot that does not follow later changes.
 */
#include "ui/character/portrait/PortraitProvider.h"

#include <utility>

namespace CharacterViewIntegration {

PortraitProvider::PortraitProvider(std::shared_ptr<const GameView::CharacterState> state,
                                   std::shared_ptr<const CharacterClothesProvider> clothes,
                                   std::shared_ptr<const CharacterAgeProvider> age,
                                   std::shared_ptr<const CharacterMoodProvider> mood)
    : m_State(std::move(state)),
      m_Clothes(std::move(clothes)),
      m_Age(std::move(age)),
      m_Mood(std::move(mood)) {}

CharacterView::Portrait PortraitProvider::GetValue() const {
    // None of the four pointers may be null here.
    return CharacterView::Portrait(m_State->Model, m_Clothes->Get(), m_Age->Get(), m_Mood->Get());
}

}  // namespace CharacterViewIntegration
