#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"
#include "util/ui/ObjectLink.h"

namespace GameView {

// Puts the main view's own parts (the settings and achievements controls, the hard-mode badge,
// the inventory pictures) on its content when the game scene starts, and takes them off when it
// goes; each part's template places itself. Attached before the character, so they lie under it.
class MainViewControlsClient final : public ISceneOverlayClient {
public:
    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
    explicit MainViewControlsClient(di::Required<ProjectUtils::IGameObjectFactory> factory)
        : m_Factory(std::move(factory)) {}

    SceneOverlay Overlay() const override { return SceneOverlay::GameOver; }
    void Attach(engine::GameObject& layer, const GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::vector<ProjectUtils::ObjectLink> m_Buttons;
};

}  // namespace GameView
