#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"
#include "util/ui/ObjectLink.h"

namespace TimedBonusSystem {

// Puts the two bonus buttons on the main view's content at its bottom right, flipping in one
// place, when the game scene starts, and takes them off when it goes.
class BonusButtonsClient final : public GameView::ISceneOverlayClient {
public:
    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
    explicit BonusButtonsClient(di::Required<ProjectUtils::IGameObjectFactory> factory)
        : m_Factory(std::move(factory)) {}

    GameView::SceneOverlay Overlay() const override { return GameView::SceneOverlay::GameOver; }
    void Attach(engine::GameObject& layer, const GameView::GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    ProjectUtils::ObjectLink m_Flip;
};

}  // namespace TimedBonusSystem
