#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "flow/GameStarter.h"
#include "flow/scenes/SceneTransfer.h"
#include "frame/objects/Injectable.h"

namespace ProjectUtils {

// Scene buttons: each opens its scene asynchronously; without the transfer nothing happens.
class SceneTransferBehavoiur final : public engine::Behaviour, public Injectable<SceneTransferBehavoiur> {
public:
    using Inject = di::Deps<di::Optional<SceneTransfer>>;
    void Init(di::Optional<SceneTransfer> transfer) { m_Transfer = std::move(transfer); }

    void OpenNewGameScene();
    void OpenGarageScene();
    void OpenGameScene();

private:
    std::shared_ptr<SceneTransfer> m_Transfer;
};

// The restart buttons of a finished life: a new character, or hard mode with the same one.
class RestartGameBehaviour final : public engine::Behaviour, public Injectable<RestartGameBehaviour> {
public:
    using Inject = di::Deps<di::Optional<SceneTransfer>, di::Optional<GameStarter>>;
    void Init(di::Optional<SceneTransfer> transfer, di::Optional<GameStarter> starter) {
        m_Transfer = std::move(transfer);
        m_Starter = std::move(starter);
    }

    void RestartGame();
    void RestartGameInHardMode();

private:
    std::shared_ptr<SceneTransfer> m_Transfer;
    std::shared_ptr<GameStarter> m_Starter;
};

}  // namespace ProjectUtils
