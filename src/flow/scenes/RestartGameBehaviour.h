#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "flow/GameStarter.h"
#include "flow/scenes/SceneTransfer.h"
#include "frame/objects/Injectable.h"

namespace ProjectUtils {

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
