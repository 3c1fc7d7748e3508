#include "ui/main/MainScreen.h"

#include <string>

#include "shell/hints/PopUpHint.h"
#include "shell/tasks/TasksQueueBehaviours.h"
#include "ui/calendar/CalendarAnimationBehaviour.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/items/layers/BottomNavigation.h"
#include "ui/items/layers/ItemsLayers.h"
#include "ui/items/payments/PaymentsPanelTemplate.h"
#include "ui/small/BestItems.h"
#include "ui/small/SettingsSwitchers.h"
#include "ui/speedup/SpeedUpTemplates.h"
#include "ui/topbar/TopBarTemplate.h"

namespace GameView {

void MainScreen::RegisterTemplates(engine::Templates& templates) {
    GameScene::RegisterTemplates(templates);
    HintsLayerTemplate::Register(templates);
    GameTopBar::TopBarTemplate::Register(templates);
    SpeedUpTemplates::Register(templates);
    CharacterView::CharacterTemplates::Register(templates);
    CalendarAnimation::CalendarTemplates::Register(templates);
    SettingsSwitchersTemplates::Register(templates);
    SettingsDialogTemplates::Register(templates);
    BestItemsTemplates::Register(templates);
    ItemsLayerTemplates::Register(templates);
    PaymentsView::PaymentsPanelTemplate::Register(templates);
    BottomNavigationTemplate::Register(templates);
}

GameSceneContent MainScreen::Content() {
    GameSceneContent content;
    // While the main view shows, waiting tasks (the monthly warnings among them) start on every
    // refresh and one after another as their dialogs close.
    content.MainView = [](engine::GameObject& mainView) {
        mainView.AddComponent<GameTasks::TasksQueuePresenterBehaviour>()->SetLocation(
            std::string(GameTasks::TasksLocation::Main));
        mainView.AddComponent<GameTasks::TasksQueuePresentOnDialogCloseBehaviour>()->SetLocation(
            std::string(GameTasks::TasksLocation::MainOnCloseDialog));
    };
    content.TopBar = GameTopBar::TopBarTemplate::Path;
    content.Bottom = BottomNavigationTemplate::Path;
    content.UnderTopBar = SpeedUpTemplates::PanelPath;
    // Over the open layer: the way back to the main view.
    content.OverLayers = BottomNavigationTemplate::BackPath;
    return content;
}

engine::GameObject& MainScreen::Build(engine::Scene& scene) {
    return GameScene::Build(scene, Content());
}

}  // namespace GameView
