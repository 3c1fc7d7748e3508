/*
 * Creates the booster panel under the main view's content and the badge under its job button, and
 * destroys both on Detach. Each is created only if its parent is found, so one can exist without
 * the other.
 */
#include "boosters/views/BoosterPanelClient.h"

#include "boosters/views/BoosterPanelTemplates.h"

namespace GameBoosters {

void BoosterPanelClient::Attach(engine::GameObject&, const GameView::GameSceneObjects& scene) {
    // Clears the earlier panel and badge first, so attaching again does not leave a second pair.
    Detach();
    engine::GameObject* content =
        scene.MainView ? scene.MainView->Find(BoosterPanelTemplates::ContentPath) : nullptr;
    if (content) {
        m_Panel = ProjectUtils::ObjectLink(m_Factory->Create(BoosterPanelTemplates::PanelPath, content));
    }
    engine::GameObject* job =
        scene.MainView ? scene.MainView->Find(BoosterPanelTemplates::JobButtonPath) : nullptr;
    if (job) {
        m_Badge = ProjectUtils::ObjectLink(m_Factory->Create(BoosterPanelTemplates::BadgePath, job));
    }
}

void BoosterPanelClient::Detach() {
    if (engine::GameObject* panel = m_Panel.Get()) {
        panel->Destroy();
    }
    m_Panel.Reset();
    if (engine::GameObject* badge = m_Badge.Get()) {
        badge->Destroy();
    }
    m_Badge.Reset();
}

}  // namespace GameBoosters
