#include "ui/main/MainScreen.h"

#include <string>

#include "shell/scene/GameScene.h"
#include "shell/scene/GameSceneContent.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueuePresentOnDialogCloseBehaviour.h"
#include "shell/tasks/TasksQueuePresentOnEnterBehaviour.h"
#include "shell/tasks/TasksQueuePresenterBehaviour.h"
#include "ui/items/layers/BottomNavigationTemplate.h"
#include "ui/speedup/SpeedUpTemplates.h"
#include "ui/topbar/TopBarTemplate.h"

namespace GameView {

GameSceneContent MainScreen::Content() {
    GameSceneContent content;
    // Entering the main view starts what waits for the entry (the tutorial's stages, a waiting
    // invitation reward); while it shows, waiting tasks (the monthly warnings among them) start on
    // every refresh and one after another as their dialogs close; the last dialog closed is also
    // the calm point for an interstitial.
    content.MainView = [](engine::GameObject& mainView) {
        mainView.AddComponent<GameTasks::TasksQueuePresentOnEnterBehaviour>()->SetLocation(
            std::string(GameTasks::TasksLocation::MainOnEnter));
        mainView.AddComponent<GameTasks::TasksQueuePresenterBehaviour>()->SetLocation(
            std::string(GameTasks::TasksLocation::Main));
        mainView.AddComponent<GameTasks::TasksQueuePresentOnDialogCloseBehaviour>()->SetLocation(
            std::string(GameTasks::TasksLocation::MainOnCloseDialog));
        mainView.AddComponent<GameTasks::TasksQueuePresentOnDialogCloseBehaviour>()->SetLocation(
            std::string(GameTasks::TasksLocation::ShowInterstitial));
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
