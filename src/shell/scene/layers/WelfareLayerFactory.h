/*
 * Declares one factory that serves two layers, so LayersManager registers it in both of their
 * slots. Since that manager keeps a created object per layer, the two never share an instance.
 */
#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerFactory.h"

namespace GameView {

// Health and Happiness, two objects of one template.
class WelfareLayerFactory : public IGameLayerFactory {
public:
    static constexpr const char* Path = "Prefabs/WelfareLayer";

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
    explicit WelfareLayerFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

    std::vector<GameLayer> GetLayers() const override { return {GameLayer::Health, GameLayer::Happiness}; }
    engine::RectTransform* Create(const GameLocation& location) override;
    // Nothing is pooled: returning false makes LayersManager destroy the object.
    bool Release(engine::RectTransform&, GameLayer) override { return false; }

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
};

}  // namespace GameView
