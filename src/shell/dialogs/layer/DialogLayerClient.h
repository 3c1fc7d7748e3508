#pragma once

#include <memory>

#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"

namespace GameView {

// Gives a presenter the pop-up layer of a scene overlay: the layer object the scene hands over
// becomes a dialog layer (background, blocker, pop-up component) unless it is one already.
class DialogLayerClient final : public ISceneOverlayClient {
public:
    DialogLayerClient(std::shared_ptr<DefaultDialogPresenter> presenter, SceneOverlay overlay);

    SceneOverlay Overlay() const override { return m_Overlay; }
    void Attach(engine::GameObject& layer, const GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<DefaultDialogPresenter> m_Presenter;
    SceneOverlay m_Overlay;
    PopUpBehaviour* m_Attached = nullptr;
};

}  // namespace GameView
