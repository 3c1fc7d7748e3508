/*
 * Lets the meta game open its scene through the flow's scene transfer while knowing just its own
 * interface.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "flow/scenes/SceneTransfer.h"
#include "meta/guard/IMetaSceneOpener.h"

namespace ProjectUtils {

// The rocket's way into its scene.
class MetaSceneOpener final : public MetaGame::IMetaSceneOpener {
public:
    using Inject = di::Deps<SceneTransfer>;
    explicit MetaSceneOpener(di::Required<SceneTransfer> transfer) : m_Transfer(std::move(transfer)) {}

    void OpenMetaScene() override { m_Transfer->OpenMetaScene(true); }

private:
    // Used without a null check, as the constructor takes a Required transfer.
    std::shared_ptr<SceneTransfer> m_Transfer;
};

}  // namespace ProjectUtils
