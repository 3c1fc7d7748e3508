/*
 * Creates one button under the scene's content object and destroys it again, keeping a link to it
 * between the two calls.
 */
#include "minigames/MainViewButtonClient.h"

namespace MiniGames {

void MainViewButtonClient::Attach(engine::GameObject&, const GameView::GameSceneObjects& scene) {
    // A second Attach would otherwise lose track of the earlier button.
    Detach();
    engine::GameObject* content = scene.MainView ? scene.MainView->Find(ContentPath) : nullptr;
    if (content) {
        m_Button = ProjectUtils::ObjectLink(m_Factory->Create(m_ButtonPath, content));
    }
}

void MainViewButtonClient::Detach() {
    if (engine::GameObject* button = m_Button.Get()) {
        button->Destroy();
    }
    m_Button.Reset();
}

}  // namespace MiniGames
