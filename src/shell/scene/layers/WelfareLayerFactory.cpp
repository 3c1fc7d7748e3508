/*
 * Creates welfare layer objects from a single template through the shared GameLayerFactory helper.
 */
#include "shell/scene/layers/WelfareLayerFactory.h"

#include <utility>

#include "engine/GameObject.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "values/Assert.h"

namespace GameView {

WelfareLayerFactory::WelfareLayerFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsNotNull(m_Factory);
}

// The location is ignored: both layers are built from the same path, and telling them apart is
// left to others.
engine::RectTransform* WelfareLayerFactory::Create(const GameLocation&) {
    return GameLayerFactory::CreateFrom(*m_Factory, Path);
}

}  // namespace GameView
