#pragma once

#include <memory>

#include "core/queries/ICoreInfo.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/game/GameState.h"
#include "meta/spaceport/SpacePort.h"
#include "shell/navigation/IMetaGuard.h"

namespace MetaGame {

// The way to the rocket and to buying stars: open in hard mode, once the final job is reached,
// or with a built spaceport.
class MetaGuard final : public GameView::IMetaGuard {
public:
    using Inject = di::Deps<GameCore::ICoreInfo, ProjectUtils::GameState, SpacePortDialog::SpacePort>;
    MetaGuard(di::Required<const GameCore::ICoreInfo> coreInfo,
              di::Required<const ProjectUtils::GameState> gameState,
              di::Required<const SpacePortDialog::SpacePort> spacePort)
        : m_CoreInfo(std::move(coreInfo)),
          m_GameState(std::move(gameState)),
          m_SpacePort(std::move(spacePort)) {}

    bool IsMetaSceneAvailable() const {
        return m_GameState->HardMode || m_CoreInfo->IsGameCompleted() ||
               m_SpacePort->GetStatus() == SpacePortDialog::SpacePortStatus::Built;
    }
    bool IsStarsPurchasingAvailable() const override { return IsMetaSceneAvailable(); }

private:
    std::shared_ptr<const GameCore::ICoreInfo> m_CoreInfo;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
    std::shared_ptr<const SpacePortDialog::SpacePort> m_SpacePort;
};

}  // namespace MetaGame
