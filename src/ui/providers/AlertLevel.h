#pragma once

#include <cstdint>
#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/game/GameState.h"

namespace GameView {

// The kinds of warning the game shows the player.
enum class AlertType : std::int32_t {
    LifeTime = 0,
    Welfare = 1,
    Items = 2,
    Balance = 3,
    ExpensiveItem = 4,
};

// The highest level of a warning that is still kept quiet; a warning shows only when its level is
// above it.
class IAlertLevel {
public:
    static constexpr std::uint32_t Silent = 4294967295u;

    virtual ~IAlertLevel() = default;
    virtual std::uint32_t GetMaxSafeLevel(AlertType type) const = 0;
};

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
