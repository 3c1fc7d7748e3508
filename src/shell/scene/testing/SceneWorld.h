#pragma once

#include "engine/SceneManager.h"
#include "frame/objects/IInjectable.h"
#include "shell/scene/GameScene.h"
#include "shell/scene/GameSceneContent.h"
#include "shell/scene/layers/GameLayersInstaller.h"
#include "shell/scene/loading/LoadIndicatorInstaller.h"
#include "shell/testing/ScreenWorld.h"

namespace GameView::Testing {

// The game scene's frame in the screen world, with the scene's own installers. Build() loads a
// scene holding the frame with the content in its places (none unless the test sets it).
class SceneWorld : public ScreenWorld {
public:
    SceneWorld() { GameScene::Register(Engine->GetTemplates()); }

    void InstallScene() {
        Container.Install<GameLayersInstaller>();
        Container.Install<LoadIndicatorInstaller>();
    }

    // A scene named "Core" with the game scene's tree, its objects injected from the container.
    void Build() {
        Engine->SetInjector([this](engine::Component& component) {
            if (auto* injectable = dynamic_cast<ProjectUtils::IInjectable*>(&component)) {
                injectable->InjectFrom(Container);
            }
        });
        Engine->GetScenes().Register("Core",
                                     [this](engine::Scene& scene) { GameScene::Build(scene, Content); });
        Engine->GetScenes().Load("Core");
    }

    GameSceneContent Content;
};

}  // namespace GameView::Testing
