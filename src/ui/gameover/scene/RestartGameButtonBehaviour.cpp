/*
 * Opens a new game when the button on the same object is clicked.
 */
#include "ui/gameover/scene/RestartGameButtonBehaviour.h"

#include "engine/widgets/Button.h"

namespace GameView {

void RestartGameButtonBehaviour::Awake() {
    if (auto* button = GetComponent<engine::widgets::Button>()) {
        // The handler captures this, so its subscription is held by the same component.
        m_Clicked = button->OnClick.Subscribe([this] { RestartGame(); });
    }
}

void RestartGameButtonBehaviour::RestartGame() {
    if (m_Transfer) {
        m_Transfer->OpenNewGameScene(true);
    }
}

}  // namespace GameView
