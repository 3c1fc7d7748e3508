/*
 * Stores the markers switch and posts an update when a new value changes what is shown.
 */
#include "ui/settings/HintsSettings.h"

#include <utility>

namespace GameView {

HintsSettings::HintsSettings(di::Optional<ProjectUtils::GameState> gameState,
                             di::Optional<ProjectUtils::UpdateDispatcher> dispatcher)
    : m_GameState(std::move(gameState)), m_Dispatcher(std::move(dispatcher)) {}

void HintsSettings::EnableMarkers(bool enabled) {
    if (m_IsMarkersEnabled == enabled) {
        return;
    }
    // Stored before Post(), so an observer that asks WillShowMarkers() reads the new value.
    m_IsMarkersEnabled = enabled;
    if (!IsHardMode() && m_Dispatcher != nullptr) {
        m_Dispatcher->Post();
    }
}

}  // namespace GameView
