#pragma once

#include <memory>

#include "core/gameover/ILastChanceHandler.h"
#include "core/gameover/Resurrection.h"
#include "di/Deps.h"
#include "frame/game/ISceneTransfer.h"

namespace GameCore {

// Turns the last chance into action: a resurrection by video, or the game-over scene.
class GameOverPerformer final : public ILastChanceHandler {
public:
    using Inject = di::Deps<ProjectUtils::ISceneTransfer, Resurrection>;

    GameOverPerformer(std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer,
                      std::shared_ptr<Resurrection> resurrection);

    void OnStartTimer() override {}
    void OnResurrection() override;
    void OnGameOver() override;

private:
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
    std::shared_ptr<Resurrection> m_Resurrection;
};

}  // namespace GameCore
