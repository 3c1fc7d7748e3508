/*
 * Builds its layer from the one template path it was given, through the creation helper it shares
 * with the general factory.
 */
#include "shell/scene/layers/FixedGameLayerFactory.h"

#include <utility>

#include "engine/GameObject.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "values/Assert.h"

namespace GameView {

FixedGameLayerFactory::FixedGameLayerFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                                             GameLayer layer, std::string resourcesPath)
    : m_Factory(std::move(factory)), m_GameLayer(layer), m_ResourcesPath(std::move(resourcesPath)) {
    DebugUtils::Assert::IsNotNull(m_Factory);
}

// The location is ignored: even a request for another layer yields this factory's template.
engine::RectTransform* FixedGameLayerFactory::Create(const GameLocation&) {
    return GameLayerFactory::CreateFrom(*m_Factory, m_ResourcesPath);
}

}  // namespace GameView
