/*
 * Creates the main view's controls from their templates and keeps links to them, so that Detach
 * can take off what Attach has put on.
 */
#include "ui/main/MainViewControlsClient.h"

#include <string_view>

#include "ui/achievements/BestItemsTemplates.h"
#include "ui/character/MainScreenViewsClient.h"
#include "ui/inventory/InventoryImageTemplates.h"
#include "ui/main/MainViewTemplates.h"
#include "ui/settings/SettingsDialogTemplates.h"

namespace GameView {

void MainViewControlsClient::Attach(engine::GameObject&, const GameSceneObjects& scene) {
    // Attaching twice replaces the earlier controls instead of doubling them, and a scene without
    // the content leaves none behind.
    Detach();
    engine::GameObject* content =
        scene.MainView ? scene.MainView->Find(MainScreenViewsClient::ContentPath) : nullptr;
    if (!content) {
        return;
    }
    for (std::string_view path :
         {SettingsDialogTemplates::ButtonPath, BestItemsTemplates::ButtonPath,
          MainViewTemplates::HardModeBadgePath, InventoryView::InventoryImageTemplates::Path}) {
        // A template that gives no object is skipped; the others are still created.
        if (engine::GameObject* button = m_Factory->Create(path, content)) {
            m_Buttons.emplace_back(button);
        }
    }
}

void MainViewControlsClient::Detach() {
    for (const ProjectUtils::ObjectLink& link : m_Buttons) {
        if (engine::GameObject* button = link.Get()) {
            button->Destroy();
        }
    }
    m_Buttons.clear();
}

}  // namespace GameView
