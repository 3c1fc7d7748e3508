/*
 * Keeps one slot per layer for its factory, its navigator and its created object, all indexed by
 * the enum value. Opening a location creates or reuses the object, has the scene behaviour show
 * it, then passes the location to the navigator. Without a behaviour, opening and closing do
 * nothing; detaching it empties the object slots.
 */
#include "shell/scene/layers/LayersManager.h"

#include <utility>

#include "core/items/ItemsCategory.h"
#include "engine/GameObject.h"
#include "shell/scene/layers/GameViewLayersManagerBehaviour.h"
#include "values/Assert.h"

namespace GameView {

namespace {

std::size_t IndexOf(GameLayer layer) {
    return static_cast<std::size_t>(layer);
}

}  // namespace

LayersManager::LayersManager(std::vector<std::shared_ptr<IGameLayerFactory>> factories,
                             std::vector<std::shared_ptr<IGameLayerNavigator>> navigators) {
    for (const auto& factory : factories) {
        for (GameLayer layer : factory->GetLayers()) {
            // The check must come before IndexOf, since the value is used directly as an array
            // index.
            if (IsGameLayer(layer)) {
                m_Factories[IndexOf(layer)] = factory;
            }
        }
    }
    for (const auto& navigator : navigators) {
        for (GameLayer layer : navigator->GetLayers()) {
            if (IsGameLayer(layer)) {
                m_Navigators[IndexOf(layer)] = navigator;
            }
        }
    }
}

engine::RectTransform* LayersManager::GetCreatedLayer(GameLayer layer) const {
    return IsGameLayer(layer) ? m_CreatedLayers[IndexOf(layer)] : nullptr;
}

void LayersManager::OpenLocation(const GameLocation& location) {
    const GameLayer layer = location.Layer();
    if (!m_Behaviour || !IsGameLayer(layer)) {
        return;
    }
    const std::size_t index = IndexOf(layer);
    GameLayerState state;
    engine::RectTransform* transform = m_CreatedLayers[index];
    if (!transform) {
        if (const auto& factory = m_Factories[index]) {
            transform = factory->Create(location);
        }
        // A failed creation stores null again, so the next request for this layer retries the
        // factory, and the current layer stays as it was.
        m_CreatedLayers[index] = transform;
        state = GameLayerState::Created;
    } else {
        // Opening A, B, then A again gives Created, Created, Activated; opening A once more gives
        // Active.
        state = m_CurrentLayer == layer ? GameLayerState::Active : GameLayerState::Activated;
    }
    if (!transform) {
        return;
    }
    m_CurrentLayer = layer;
    // A layer that is already current is not shown again, but its navigator below still receives
    // the new location.
    if (state != GameLayerState::Active) {
        m_Behaviour->OpenLayer(transform->GetGameObject());
    }
    if (const auto& navigator = m_Navigators[index]) {
        navigator->OpenLocation(*transform, state, location);
    }
}

void LayersManager::OpenMainLocation() {
    if (!m_Behaviour || !m_CurrentLayer) {
        return;
    }
    m_CurrentLayer.reset();
    m_Behaviour->CloseLayer();
}

void LayersManager::SetBehaviour(GameViewLayersManagerBehaviour* behaviour) {
    m_Behaviour = behaviour;
    // Changing to another non-null behaviour keeps the created layers and the current one.
    if (behaviour) {
        return;
    }
    for (std::size_t i = 0; i < GameLayersCount; ++i) {
        // The slot is cleared before the release, so GetCreatedLayer no longer returns an object
        // that is on its way out.
        engine::RectTransform* transform = std::exchange(m_CreatedLayers[i], nullptr);
        if (!transform) {
            continue;
        }
        const auto& factory = m_Factories[i];
        // With no factory, or one that declines the object, it is destroyed here.
        if (!factory || !factory->Release(*transform, static_cast<GameLayer>(i))) {
            transform->GetGameObject().Destroy();
        }
    }
    m_CurrentLayer.reset();
}

}  // namespace GameView
