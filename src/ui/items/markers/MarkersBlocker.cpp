/*
 * Answers whether markers may show from two optional dependencies, either of which may be null.
 */
#include "ui/items/markers/MarkersBlocker.h"

#include <utility>

namespace Markers {

MarkersBlocker::MarkersBlocker(di::Optional<GameView::IHintsSettings> hintsSettings,
                               di::Optional<ProjectUtils::GameState> gameState)
    : m_HintsSettings(std::move(hintsSettings)), m_GameState(std::move(gameState)) {}

bool MarkersBlocker::IsMarkersAllowed() const {
    // Settings that are present decide alone; the game state is not read then.
    if (m_HintsSettings != nullptr) {
        return m_HintsSettings->WillShowMarkers();
    }
    return m_GameState == nullptr || !m_GameState->HardMode;
}

}  // namespace Markers
