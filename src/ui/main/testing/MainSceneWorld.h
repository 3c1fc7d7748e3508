#pragma once

#include "shell/hints/HintsInstallers.h"
#include "shell/scene/testing/SceneWorld.h"
#include "ui/main/MainScreen.h"

namespace GameView::Testing {

// The game scene as the game shows it: the frame with the screens in their places, every template
// of the scene, and the hints among the scene's installers.
class MainSceneWorld : public SceneWorld {
public:
    MainSceneWorld() {
        MainScreen::RegisterTemplates(Engine->GetTemplates());
        Content = MainScreen::Content();
    }

    void InstallScene() {
        SceneWorld::InstallScene();
        Container.Install<PopUpHintInstaller>();
    }
};

}  // namespace GameView::Testing
