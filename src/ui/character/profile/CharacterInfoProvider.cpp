/*
 * Puts together a new CharacterInfo on every call. Nothing is cached, so a booster's start or end
 * shows at the next call.
 */
#include "ui/character/profile/CharacterInfoProvider.h"

#include <utility>

namespace GameView {

CharacterInfoProvider::CharacterInfoProvider(std::shared_ptr<const CharacterState> state,
                                             std::shared_ptr<const GameCore::LifeTime> lifeTime,
                                             di::Optional<IBoosterManager> boosterManager)
    : m_State(std::move(state)),
      m_LifeTime(std::move(lifeTime)),
      m_BoosterManager(std::move(boosterManager)) {}

CharacterInfo CharacterInfoProvider::GetValue() const {
    // Fills the fields in their declared order; Age and YearsLeft share a type, so swapping them
    // would still compile.
    return {m_State->Name, m_State->Model, m_LifeTime->Age(), GetYearsLeft()};
}

std::uint32_t CharacterInfoProvider::GetYearsLeft() const {
    if (m_BoosterManager && m_BoosterManager->IsActive(ImmortalBooster)) {
        return CharacterInfo::ImmortalYearsLeft;
    }
    return m_LifeTime->YearsLeft();
}

}  // namespace GameView
