#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "shell/scene/SceneOverlay.h"
#include "util/ui/ObjectLink.h"

namespace Ads::VideoReward {

// Puts the coins video's button on the main view's content, in the lower right column above the
// bonuses, when the game scene starts, and takes it off when it goes.
class CoinsVideoButtonClient final : public GameView::ISceneOverlayClient {
public:
    static constexpr int Slot = GameView::MainViewButtonColumn::CoinsVideoSlot;

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
    explicit CoinsVideoButtonClient(di::Required<ProjectUtils::IGameObjectFactory> factory)
        : m_Factory(std::move(factory)) {}

    GameView::SceneOverlay Overlay() const override { return GameView::SceneOverlay::GameOver; }
    void Attach(engine::GameObject& layer, const GameView::GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    ProjectUtils::ObjectLink m_Button;
};

}  // namespace Ads::VideoReward
