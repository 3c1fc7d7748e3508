#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/Injectable.h"

namespace FinaleScene {

// The way on from the finale: a new life starts in the new-game scene.
class FinaleNewGameBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<FinaleNewGameBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::ISceneTransfer>>;
    void Init(di::Optional<ProjectUtils::ISceneTransfer> transfer) { m_Transfer = std::move(transfer); }

    void StartNewGame() {
        if (m_Transfer) {
            m_Transfer->OpenNewGameScene(true);
        }
    }

private:
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_Transfer;
};

}  // namespace FinaleScene
