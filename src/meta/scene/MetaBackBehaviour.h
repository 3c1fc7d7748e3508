/*
 * Asks the scene transfer to open the game scene when Back is called.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/Injectable.h"

namespace MetaGame {

// The meta scene's way back to the game scene.
class MetaBackBehaviour final : public engine::Behaviour, public ProjectUtils::Injectable<MetaBackBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::ISceneTransfer>>;
    void Init(di::Optional<ProjectUtils::ISceneTransfer> sceneTransfer) {
        m_SceneTransfer = std::move(sceneTransfer);
    }

    void Back() {
        // The transfer is an optional dependency: where none was supplied, or before Init, going
        // back does nothing.
        if (m_SceneTransfer) {
            m_SceneTransfer->OpenGameScene(true);
        }
    }

private:
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
};

}  // namespace MetaGame
