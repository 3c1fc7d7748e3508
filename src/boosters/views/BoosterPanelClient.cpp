#include "boosters/views/BoosterPanelClient.h"

#include "boosters/views/BoosterPanelTemplates.h"

namespace GameBoosters {

void BoosterPanelClient::Attach(engine::GameObject&, const GameView::GameSceneObjects& scene) {
    Detach();
    engine::GameObject* content =
        scene.MainView ? scene.MainView->Find(BoosterPanelTemplates::ContentPath) : nullptr;
    if (content) {
        m_Panel = ProjectUtils::ObjectLink(m_Factory->Create(BoosterPanelTemplates::PanelPath, content));
    }
}

void BoosterPanelClient::Detach() {
    if (engine::GameObject* panel = m_Panel.Get()) {
        panel->Destroy();
    }
    m_Panel.Reset();
}

}  // namespace GameBoosters
