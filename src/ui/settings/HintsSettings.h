#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "shell/tutorial/IHintsSettings.h"

namespace GameView {

// The hints the player lets show: no warnings and no markers in a hard-mode life; outside it the
// markers follow the settings' switch. The switch starts on at every launch and is not saved.
class HintsSettings final : public IHintsSettings {
public:
    using Inject =
        di::Deps<di::Optional<ProjectUtils::GameState>, di::Optional<ProjectUtils::UpdateDispatcher>>;
    HintsSettings(di::Optional<ProjectUtils::GameState> gameState,
                  di::Optional<ProjectUtils::UpdateDispatcher> dispatcher);

    bool WillShowAlerts() const { return !IsHardMode(); }
    // The idle hints' hand.
    bool WillShowPointer() const { return !IsHardMode(); }
    // The player's switch as set, also in hard mode, where it shows nothing.
    bool IsMarkersEnabled() const { return m_IsMarkersEnabled; }
    bool WillShowMarkers() const override { return !IsHardMode() && m_IsMarkersEnabled; }
    bool IsHintsAvailable() const override { return !IsHardMode(); }
    // Outside hard mode a change shows or hides the markers at once.
    void EnableMarkers(bool enabled) override;

private:
    bool IsHardMode() const { return m_GameState != nullptr && m_GameState->HardMode; }

    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    bool m_IsMarkersEnabled = true;
};

}  // namespace GameView
