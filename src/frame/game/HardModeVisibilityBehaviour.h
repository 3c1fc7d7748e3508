#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "frame/game/GameState.h"
#include "frame/objects/Injectable.h"

namespace ProjectUtils {

// Shows, when the screen starts, the object of the current life's mode: the standard one outside
// hard mode, the hard-mode one in it. Either object may be absent.
class HardModeVisibilityBehaviour final : public engine::Behaviour,
                                          public Injectable<HardModeVisibilityBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameState>>;
    void Init(di::Optional<GameState> gameState) { m_GameState = std::move(gameState); }

    engine::GameObject* m_StandardModeState = nullptr;
    engine::GameObject* m_HardModeState = nullptr;

protected:
    void Start() override;

private:
    std::shared_ptr<GameState> m_GameState;
};

}  // namespace ProjectUtils
