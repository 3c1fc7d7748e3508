/*
 * Puts the hub's button on the main view's content and takes it off again. Attach starts with
 * Detach, so attaching twice replaces the button instead of adding a second one.
 */
#include "minigames/hub/MiniGamesButtonClient.h"

#include "minigames/hub/MiniGamesTemplates.h"

namespace MiniGames {

void MiniGamesButtonClient::Attach(engine::GameObject&, const GameView::GameSceneObjects& scene) {
    Detach();
    // With no main view, or no content found in it, the client holds no button and Detach has
    // nothing to destroy.
    engine::GameObject* content =
        scene.MainView ? scene.MainView->Find(MiniGamesTemplates::ContentPath) : nullptr;
    if (content) {
        m_Button = ProjectUtils::ObjectLink(m_Factory->Create(MiniGamesTemplates::ButtonPath, content));
    }
}

void MiniGamesButtonClient::Detach() {
    if (engine::GameObject* button = m_Button.Get()) {
        button->Destroy();
    }
    m_Button.Reset();
}

}  // namespace MiniGames
