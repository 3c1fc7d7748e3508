#pragma once

#include <memory>

#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"
#include "util/ui/ObjectLink.h"

namespace MetaGame {

// Puts the way to the rocket on the main view's content while the game scene runs.
class MetaButtonClient final : public GameView::ISceneOverlayClient {
public:
    explicit MetaButtonClient(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
        : m_Factory(std::move(factory)) {}

    GameView::SceneOverlay Overlay() const override { return GameView::SceneOverlay::GameOver; }
    void Attach(engine::GameObject& layer, const GameView::GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    ProjectUtils::ObjectLink m_Button;
};

}  // namespace MetaGame
