#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"
#include "tutorial/overlay/TutorialLayer.h"

namespace Tutorial {

// Fills the game scene's tutorial overlay while the scene lasts: the input blocker on its root,
// the blackout with its highlight area, the hand, and the dialog holder of the tutorial's own
// dialogs.
class TutorialLayerClient final : public GameView::ISceneOverlayClient {
public:
    static constexpr float HighlightExtraSize = 16.0f;
    static constexpr float HandSize = 72.0f;

    TutorialLayerClient(std::shared_ptr<TutorialLayer> layer,
                        std::shared_ptr<GameView::DefaultDialogPresenter> dialogPresenter);

    GameView::SceneOverlay Overlay() const override { return GameView::SceneOverlay::Tutorial; }
    void Attach(engine::GameObject& layer, const GameView::GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<TutorialLayer> m_Layer;
    std::shared_ptr<GameView::DefaultDialogPresenter> m_DialogPresenter;
    GameView::PopUpBehaviour* m_PopUp = nullptr;
    TutorialBlockerBehaviour* m_Blocker = nullptr;
};

}  // namespace Tutorial
