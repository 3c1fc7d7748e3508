/*
 * Shows the hub's main-view button as locked or unlocked and answers its tap. The view and the tap
 * both ask IsUnlocked afresh, so neither depends on a remembered result. Each injected service is
 * optional, and a missing one turns off just the part that needs it.
 */
#include "minigames/hub/MiniGamesLayerButtonBehaviour.h"

#include <algorithm>

#include "minigames/hub/MiniGamesButtonBehaviour.h"

namespace MiniGames {

void MiniGamesLayerButtonBehaviour::Init(di::Optional<GameView::GameNavigator> navigator,
                                         di::Optional<GameView::PopUpHintManager> hintManager,
                                         di::Optional<UnlockMessageFormatter> formatter,
                                         di::Optional<State> state) {
    m_Navigator = std::move(navigator);
    m_HintManager = std::move(hintManager);
    m_Formatter = std::move(formatter);
    m_State = std::move(state);
}

bool MiniGamesLayerButtonBehaviour::IsUnlocked() const {
    const auto& games = MiniGamesButtonBehaviour::Settings();
    // Without a State the hub counts as locked. One open game is enough.
    return m_State && std::any_of(games.begin(), games.end(),
                                  [this](const auto& game) { return m_State->IsUnlocked(game.Name); });
}

void MiniGamesLayerButtonBehaviour::UpdateView(bool) {
    const bool unlocked = IsUnlocked();
    // SetActive is called only on a change: when unlocked is true and LockedState is still active,
    // the two are equal and it is switched off.
    if (LockedState && LockedState->IsActiveSelf() == unlocked) {
        LockedState->SetActive(!unlocked);
    }
    if (UnlockedState && UnlockedState->IsActiveSelf() != unlocked) {
        UnlockedState->SetActive(unlocked);
    }
}

void MiniGamesLayerButtonBehaviour::Activate() {
    if (IsUnlocked()) {
        if (m_Navigator) {
            m_Navigator->OpenMiniGamesScene();
        }
        return;
    }
    // The hub's first game is the one that opens first.
    if (m_HintManager && m_Formatter) {
        // front() needs at least one game in Settings.
        m_HintManager->Show(m_Formatter->GetMessage(MiniGamesButtonBehaviour::Settings().front().Name),
                            &GetGameObject().GetRectTransform(), GameView::PopUpHintLocation::Center, true);
    }
}

}  // namespace MiniGames
