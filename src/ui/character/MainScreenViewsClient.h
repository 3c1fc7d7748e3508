#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "di/Container.h"
#include "di/Deps.h"
#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"

namespace GameView {

// Puts the character, the calendar and the character's info on the main view's "Content" when the game scene
// starts, and takes them off when it goes.
class MainScreenViewsClient final : public ISceneOverlayClient {
public:
    static constexpr std::string_view ContentPath = "Content";

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
    explicit MainScreenViewsClient(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

    // Attached with the first overlay, before the others, so the views sit under every layer.
    SceneOverlay Overlay() const override { return SceneOverlay::GameOver; }
    void Attach(engine::GameObject& layer, const GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::vector<std::weak_ptr<void>> m_Lifetimes;
    std::vector<engine::GameObject*> m_Views;
};

}  // namespace GameView
