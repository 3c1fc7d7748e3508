#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/scene/loading/DefaultLoadIndicator.h"

namespace GameView {

// On the game scene's root: builds the overlay layers in their stacking order when the scene is set
// up and attaches them to the services that draw on them; detaches everything when it goes.
class GameSceneInstallBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<GameSceneInstallBehaviour> {
public:
    static constexpr const char* GameOverLayerPath = "Prefabs/GameOverLayer";
    static constexpr const char* DialogLayerPath = "Prefabs/DialogLayer";
    static constexpr const char* HintsLayerPath = "Prefabs/HintsLayer";
    static constexpr const char* TutorialLayerPath = "Prefabs/TutorialLayer";
    static constexpr const char* LoadIndicatorPath = "Prefabs/LoadIndicator";
    static constexpr const char* AnimationLayerName = "AnimationLayer";
    static constexpr const char* PopUpLayerName = "PopUpLayer";

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory, di::Optional<DefaultLoadIndicator>,
                            di::Optional<LayersManager>, std::vector<std::shared_ptr<ISceneOverlayClient>>>;
    void Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> objectFactory,
              di::Optional<DefaultLoadIndicator> loadIndicator, di::Optional<LayersManager> layersManager,
              std::vector<std::shared_ptr<ISceneOverlayClient>> clients);

    engine::GameObject* m_Target = nullptr;
    engine::GameObject* m_MainView = nullptr;

    engine::GameObject* GetOverlay(SceneOverlay overlay) const;
    engine::GameObject* GetLoadIndicatorObject() const { return m_LoadIndicatorObject; }

protected:
    // The layers are built here, right after the injection: templates made while the scene's own
    // tree is still being injected would not be injected themselves.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* Place(engine::GameObject* object);
    void AttachClients(SceneOverlay overlay, engine::GameObject& layer);

    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_ObjectFactory;
    std::shared_ptr<DefaultLoadIndicator> m_LoadIndicator;
    std::shared_ptr<LayersManager> m_LayersManager;
    std::vector<std::shared_ptr<ISceneOverlayClient>> m_Clients;
    std::vector<std::shared_ptr<ISceneOverlayClient>> m_Attached;
    GameSceneObjects m_Objects;
    engine::GameObject* m_Overlays[5] = {};
    engine::GameObject* m_LoadIndicatorObject = nullptr;
    bool m_Installed = false;
};

}  // namespace GameView
