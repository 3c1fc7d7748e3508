#pragma once

#include <memory>

#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "tutorial/hints/HintsController.h"
#include "tutorial/hints/HintsLaunchManager.h"
#include "tutorial/stages/TutorialEventsDispatcher.h"

namespace Tutorial {

// Puts the idle hints on the game scene's hints layer while the scene lasts: the controller with
// its own hand, and the clock that ticks the launch manager.
class HintsControllerClient final : public GameView::ISceneOverlayClient {
public:
    static constexpr std::string_view ObjectName = "HintsController";
    static constexpr float HandSize = 72.0f;

    HintsControllerClient(std::shared_ptr<HintsSequenceLauncher> launcher,
                          std::shared_ptr<HintsLaunchManager> manager,
                          std::shared_ptr<GameView::DialogEventsDispatcher> dialogs,
                          std::shared_ptr<TutorialEventsDispatcher> tutorial);

    GameView::SceneOverlay Overlay() const override { return GameView::SceneOverlay::Hints; }
    void Attach(engine::GameObject& layer, const GameView::GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<HintsSequenceLauncher> m_Launcher;
    std::shared_ptr<HintsLaunchManager> m_Manager;
    std::shared_ptr<GameView::DialogEventsDispatcher> m_Dialogs;
    std::shared_ptr<TutorialEventsDispatcher> m_Tutorial;
    HintsControllerBehaviour* m_Controller = nullptr;
};

}  // namespace Tutorial
