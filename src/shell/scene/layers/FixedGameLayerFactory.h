/*
 * Declares a factory that serves a single layer, reporting that layer and creating it from a
 * stored path with the shared object factory.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerFactory.h"

namespace GameView {

// One layer from a path given at binding.
class FixedGameLayerFactory : public IGameLayerFactory {
public:
    FixedGameLayerFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory, GameLayer layer,
                          std::string resourcesPath);

    // The list has exactly one entry, the layer given to the constructor.
    std::vector<GameLayer> GetLayers() const override { return {m_GameLayer}; }
    engine::RectTransform* Create(const GameLocation& location) override;
    // Leaves the object untouched and answers false for every layer.
    bool Release(engine::RectTransform&, GameLayer) override { return false; }

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    GameLayer m_GameLayer;
    std::string m_ResourcesPath;
};

}  // namespace GameView
