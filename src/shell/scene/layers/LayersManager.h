#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "di/Deps.h"
#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerFactory.h"
#include "shell/scene/layers/IGameLayerNavigator.h"

namespace GameView {

class GameViewLayersManagerBehaviour;

// Opens the main view's layers one at a time: makes each layer's object on first use through the
// factory registered for it, keeps it for reuse, and hands the location to the layer's navigator.
class LayersManager {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IGameLayerFactory>>,
                            std::vector<std::shared_ptr<IGameLayerNavigator>>>;

    // For each layer the later factory or navigator in the lists replaces the earlier.
    LayersManager(std::vector<std::shared_ptr<IGameLayerFactory>> factories,
                  std::vector<std::shared_ptr<IGameLayerNavigator>> navigators);

    void OpenLocation(const GameLocation& location);
    void OpenLocation(GameLayer layer) { OpenLocation(GameLocation(layer)); }
    void OpenMainLocation();
    std::optional<GameLayer> GetCurrentLayer() const { return m_CurrentLayer; }
    // With none, every created layer is released and the current layer forgotten.
    void SetBehaviour(GameViewLayersManagerBehaviour* behaviour);

    engine::RectTransform* GetCreatedLayer(GameLayer layer) const;

private:
    std::array<std::shared_ptr<IGameLayerFactory>, GameLayersCount> m_Factories{};
    std::array<std::shared_ptr<IGameLayerNavigator>, GameLayersCount> m_Navigators{};
    std::array<engine::RectTransform*, GameLayersCount> m_CreatedLayers{};
    GameViewLayersManagerBehaviour* m_Behaviour = nullptr;
    std::optional<GameLayer> m_CurrentLayer;
};

}  // namespace GameView
