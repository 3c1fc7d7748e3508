/*
 * Puts the meta button into a scene's main view and destroys it on Detach; without the view or its
 * content object no button is made.
 */
#include "meta/entry/MetaButtonClient.h"

#include "meta/entry/MetaTemplates.h"

namespace MetaGame {

void MetaButtonClient::Attach(engine::GameObject&, const GameView::GameSceneObjects& scene) {
    // Attaching again replaces the earlier button instead of adding a second.
    Detach();
    engine::GameObject* content = scene.MainView ? scene.MainView->Find(MetaTemplates::ContentPath) : nullptr;
    if (content) {
        m_Button = ProjectUtils::ObjectLink(m_Factory->Create(MetaTemplates::ButtonPath, content));
    }
}

void MetaButtonClient::Detach() {
    if (engine::GameObject* button = m_Button.Get()) {
        button->Destroy();
    }
    m_Button.Reset();
}

}  // namespace MetaGame
