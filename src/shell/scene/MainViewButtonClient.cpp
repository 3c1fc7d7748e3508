/*
 * Uses the overlay only as the signal that the scene has started: the button goes under the main
 * view's content, not the layer passed in.
 */
#include "shell/scene/MainViewButtonClient.h"

namespace GameView {

void MainViewButtonClient::Attach(engine::GameObject&, const GameSceneObjects& scene) {
    // Attaching again must not leave the earlier button behind.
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

}  // namespace GameView
