/*
 * Binds one GameOverDialogSystem for the whole container and offers its presenter to the game
 * scene as the client of the game-over overlay.
 */
#include "ui/gameover/GameOverDialogPresenterInstaller.h"

#include <memory>

#include "shell/dialogs/layer/DialogLayerClient.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"
#include "ui/gameover/GameOverDialogSystem.h"

namespace GameView {

void GameOverDialogPresenterInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameOverDialogSystem>().FromMethod(&GameOverDialogSystem::Create).AsSingle();
    // The game scene's game-over overlay becomes the layer of the game-over presenter.
    container.Bind<ISceneOverlayClient>()
        .FromMethod([](di::Container& context) {
            // The layer must get the presenter of that same single system; dialogs opened through
            // its manager would otherwise have no layer to appear on.
            return std::make_shared<DialogLayerClient>(
                context.Resolve<GameOverDialogSystem>()->DialogPresenter, SceneOverlay::GameOver);
        })
        .AsSingle();
}

}  // namespace GameView
