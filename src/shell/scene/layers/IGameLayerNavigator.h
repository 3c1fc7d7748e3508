#pragma once

#include <vector>

#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLayerState.h"
#include "shell/scene/layers/GameLocation.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace GameView {

// Shows a location inside the layers it knows, once the layer is open.
class IGameLayerNavigator {
public:
    virtual ~IGameLayerNavigator() = default;
    virtual std::vector<GameLayer> GetLayers() const = 0;
    virtual void OpenLocation(engine::RectTransform& transform, GameLayerState state,
                              const GameLocation& location) = 0;
};

}  // namespace GameView
