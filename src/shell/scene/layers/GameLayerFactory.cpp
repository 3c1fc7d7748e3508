/*
 * Creates a layer by turning its name into a template path and asking the object factory for that
 * template.
 */
#include "shell/scene/layers/GameLayerFactory.h"

#include <utility>

#include "engine/GameObject.h"
#include "shell/scene/layers/GameLayer.h"
#include "values/Assert.h"

namespace GameView {

engine::RectTransform* GameLayerFactory::CreateFrom(ProjectUtils::IGameObjectFactory& factory,
                                                    std::string_view path) {
    // Created without a parent; the caller places it.
    engine::GameObject* object = factory.Create(path, nullptr);
    return object ? &object->GetRectTransform() : nullptr;
}

GameLayerFactory::GameLayerFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsNotNull(m_Factory);
}

// Bank gives "Prefabs/BankLayer"; a value outside the enumeration has an empty name and gives
// "Prefabs/Layer".
std::string GameLayerFactory::PathOf(GameLayer layer) {
    return "Prefabs/" + std::string(GameLayerName(layer)) + "Layer";
}

std::vector<GameLayer> GameLayerFactory::GetLayers() const {
    std::vector<GameLayer> layers;
    // Counting works because the enumeration runs from 0 without gaps.
    for (std::size_t i = 0; i < GameLayersCount; ++i) {
        layers.push_back(static_cast<GameLayer>(i));
    }
    return layers;
}

engine::RectTransform* GameLayerFactory::Create(const GameLocation& location) {
    return GameLayerFactory::CreateFrom(*m_Factory, PathOf(location.Layer()));
}

}  // namespace GameView
