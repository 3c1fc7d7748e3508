#pragma once

#include <memory>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/ResurrectionSource.h"
#include "frame/game/ISceneTransfer.h"
#include "shell/dialogs/IDialogPresenter.h"

namespace GameView {

// After a video the last-chance dialog closes over the running game; after a purchase the game
// scene opens again (the purchase may have been made in another scene).
class DialogCloseResurrectionHandler final : public GameCore::IResurrectionHandler {
public:
    DialogCloseResurrectionHandler(std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer,
                                   std::shared_ptr<IDialogPresenter> presenter);

    void OnResurrection(GameCore::ResurrectionSource source) override;

private:
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
    std::shared_ptr<IDialogPresenter> m_Presenter;
};

}  // namespace GameView
