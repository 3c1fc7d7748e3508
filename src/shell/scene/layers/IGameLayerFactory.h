#pragma once

#include <vector>

#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLocation.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace GameView {

// Makes the objects of the layers it knows.
class IGameLayerFactory {
public:
    virtual ~IGameLayerFactory() = default;
    virtual std::vector<GameLayer> GetLayers() const = 0;
    // A new layer object's rectangle, or null.
    virtual engine::RectTransform* Create(const GameLocation& location) = 0;
    // True when the factory takes the object back; false leaves its destruction to the caller.
    virtual bool Release(engine::RectTransform& transform, GameLayer layer) = 0;
};

}  // namespace GameView
