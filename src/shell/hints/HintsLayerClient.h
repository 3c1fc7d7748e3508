#pragma once

#include <memory>

#include "di/Deps.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"

namespace GameView {

// Hands the hint of the game scene's hints layer to the manager while the scene lasts.
class HintsLayerClient final : public ISceneOverlayClient {
public:
    using Inject = di::Deps<PopUpHintManager>;
    explicit HintsLayerClient(std::shared_ptr<PopUpHintManager> hintManager);

    SceneOverlay Overlay() const override { return SceneOverlay::Hints; }
    void Attach(engine::GameObject& layer, const GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<PopUpHintManager> m_HintManager;
};

}  // namespace GameView
