#pragma once

#include <cstdint>
#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/game/GameState.h"
#include "ui/alertlevels/IAlertLevel.h"

namespace GameView {

// Every warning shows in a normal life and none in a hard-mode one. The state is read at each
// call, so a new life in the other mode takes effect at once; without a game state the warnings
// show.
class AlertLevel final : public IAlertLevel {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::GameState>>;
    explicit AlertLevel(di::Optional<ProjectUtils::GameState> gameState)
        : m_GameState(std::move(gameState)) {}

    std::uint32_t GetMaxSafeLevel(AlertType type) const override;

private:
    bool WillShowAlerts() const { return !m_GameState || !m_GameState->HardMode; }

    std::shared_ptr<ProjectUtils::GameState> m_GameState;
};

}  // namespace GameView
