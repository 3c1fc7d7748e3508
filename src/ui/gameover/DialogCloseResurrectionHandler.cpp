/*
 * Turns the source of a resurrection into what the screen does next: reopen the game scene or
 * close the presenter's dialog.
 */
#include "ui/gameover/DialogCloseResurrectionHandler.h"

#include <stdexcept>
#include <utility>

namespace GameView {

DialogCloseResurrectionHandler::DialogCloseResurrectionHandler(
    std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer, std::shared_ptr<IDialogPresenter> presenter)
    : m_SceneTransfer(std::move(sceneTransfer)), m_Presenter(std::move(presenter)) {
    // Tests the members, since the parameters have already been moved from.
    if (!m_SceneTransfer || !m_Presenter) {
        throw std::invalid_argument(
            "DialogCloseResurrectionHandler: the scene transfer and presenter are required");
    }
}

void DialogCloseResurrectionHandler::OnResurrection(GameCore::ResurrectionSource source) {
    if (source == GameCore::ResurrectionSource::InApp) {
        m_SceneTransfer->OpenGameScene(true);
    } else {
        // Every source other than InApp ends up here.
        m_Presenter->Close();
    }
}

}  // namespace GameView
