#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/game/IHardModeStarter.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/Injectable.h"

namespace GameView {

// The restart buttons of the dialog "Restart" and of the game-over scene: a new character, or a
// hard-mode life with the same one. Each does nothing without what it needs.
class RestartGameBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::Injectable<RestartGameBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<ProjectUtils::ISceneTransfer>, di::Optional<ProjectUtils::IHardModeStarter>>;
    void Init(di::Optional<ProjectUtils::ISceneTransfer> transfer,
              di::Optional<ProjectUtils::IHardModeStarter> starter) {
        m_Transfer = std::move(transfer);
        m_Starter = std::move(starter);
    }

    void RestartGame();
    void RestartGameInHardMode();

private:
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_Transfer;
    std::shared_ptr<ProjectUtils::IHardModeStarter> m_Starter;
};

}  // namespace GameView
