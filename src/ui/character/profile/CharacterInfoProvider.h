/*
 * Answers who the character is right now, from the character's state, the life time and the
 * boosters. The state and the life time must not be null, as GetValue reads both; the booster
 * manager may be.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/CharacterState.h"
#include "core/speedup/IBoosterManager.h"
#include "core/welfare/LifeTime.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "ui/character/profile/CharacterInfo.h"

namespace GameView {

class CharacterInfoProvider {
public:
    // Passed to IsActive as it stands, so it must match the name the booster manager uses.
    static constexpr std::string_view ImmortalBooster = "Immortal";

    using Inject = di::Deps<CharacterState, GameCore::LifeTime, di::Optional<IBoosterManager>>;
    CharacterInfoProvider(std::shared_ptr<const CharacterState> state,
                          std::shared_ptr<const GameCore::LifeTime> lifeTime,
                          di::Optional<IBoosterManager> boosterManager);

    CharacterInfo GetValue() const;
    // The unlimited count while the booster "Immortal" runs.
    std::uint32_t GetYearsLeft() const;

private:
    std::shared_ptr<const CharacterState> m_State;
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    // When null, the years left come straight from the life time.
    std::shared_ptr<IBoosterManager> m_BoosterManager;
};

}  // namespace GameView
