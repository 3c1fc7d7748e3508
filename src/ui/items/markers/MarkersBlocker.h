#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/game/GameState.h"
#include "shell/tutorial/IHintsSettings.h"

namespace Markers {

// Whether badges may show at all: never in a hard-mode life nor with the markers switched off.
// Without the hints settings only a hard-mode life hides them (the switch starts on).
class MarkersBlocker {
public:
    using Inject = di::Deps<di::Optional<GameView::IHintsSettings>, di::Optional<ProjectUtils::GameState>>;
    MarkersBlocker(di::Optional<GameView::IHintsSettings> hintsSettings,
                   di::Optional<ProjectUtils::GameState> gameState);

    bool IsMarkersAllowed() const;

private:
    std::shared_ptr<const GameView::IHintsSettings> m_HintsSettings;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
};

}  // namespace Markers
