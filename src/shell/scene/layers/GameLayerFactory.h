/*
 * Declares the general factory, which offers every layer and derives each template path from the
 * layer's name, so a new layer needs no factory of its own if its template follows the naming
 * rule.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerFactory.h"

namespace GameView {

// Every layer, from "Prefabs/{name}Layer".
class GameLayerFactory : public IGameLayerFactory {
public:
    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
    explicit GameLayerFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

    // Static, like the creation helper below, so other factories can use it without an instance.
    static std::string PathOf(GameLayer layer);
    // A new layer object from the template at path; null when there is none.
    static engine::RectTransform* CreateFrom(ProjectUtils::IGameObjectFactory& factory,
                                             std::string_view path);

    std::vector<GameLayer> GetLayers() const override;
    engine::RectTransform* Create(const GameLocation& location) override;
    // Ignores both arguments and keeps no record of the layers it created.
    bool Release(engine::RectTransform&, GameLayer) override { return false; }

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
};

}  // namespace GameView
