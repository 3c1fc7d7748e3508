#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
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

}  // namespace ProjectUtils
