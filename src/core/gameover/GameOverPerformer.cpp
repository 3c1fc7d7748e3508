/*
 * Passes the two outcomes of a last chance on: coming back runs the shared resurrection with the
 * video source, and giving up asks for the game-over scene.
 */
#include "core/gameover/GameOverPerformer.h"

#include <memory>

#include "core/gameover/Resurrection.h"
#include "core/gameover/ResurrectionSource.h"
#include "frame/game/ISceneTransfer.h"

namespace GameCore {

GameOverPerformer::GameOverPerformer(std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer,
                                     std::shared_ptr<Resurrection> resurrection)
    : m_SceneTransfer(std::move(sceneTransfer)), m_Resurrection(std::move(resurrection)) {}

void GameOverPerformer::OnResurrection() {
    m_Resurrection->Resurrect(ResurrectionSource::Video);
}

void GameOverPerformer::OnGameOver() {
    // True asks for an asynchronous open.
    m_SceneTransfer->OpenGameOverScene(true);
}

}  // namespace GameCore
