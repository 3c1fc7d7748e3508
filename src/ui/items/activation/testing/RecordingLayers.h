/*
 * Stands in for both the layer factory and the layer navigator. Creating a layer makes a bare
 * object in the active scene, and opening a location only appends a line of text to a public list
 * that can be compared afterwards. The engine is held by reference, so it must outlive this
 * object.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLayerState.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerFactory.h"
#include "shell/scene/layers/IGameLayerNavigator.h"

namespace ItemsViewIntegration::Testing {

// Every location the layers were asked to open, and a plain object for each layer.
class RecordingLayers final : public GameView::IGameLayerFactory, public GameView::IGameLayerNavigator {
public:
    explicit RecordingLayers(engine::Engine& engine) : m_Engine(engine) {}

    std::vector<GameView::GameLayer> GetLayers() const override {
        return {GameView::GameLayer::Inventory, GameView::GameLayer::Marital, GameView::GameLayer::Job};
    }
    engine::RectTransform* Create(const GameView::GameLocation& location) override {
        engine::GameObject* layer = m_Engine.GetScenes().GetActiveScene().CreateObject(
            std::string(GameView::GameLayerName(location.Layer())) + "Layer");
        return &layer->GetRectTransform();
    }
    bool Release(engine::RectTransform&, GameView::GameLayer) override { return false; }
    void OpenLocation(engine::RectTransform&, GameView::GameLayerState,
                      const GameView::GameLocation& location) override {
        // An inventory location adds section and item to the layer name: section "Food" with item
        // "Food1" appends "/Food/Food1". Both slashes are written even if a part is empty, and
        // other locations leave the layer name alone.
        std::string opened(GameView::GameLayerName(location.Layer()));
        if (const auto* inventory = dynamic_cast<const GameView::InventoryGameLocation*>(&location)) {
            opened += "/" + inventory->Section() + "/" + inventory->Item();
        }
        Opened.push_back(opened);
    }

    // In call order, with repeated locations kept.
    std::vector<std::string> Opened;

private:
    engine::Engine& m_Engine;
};

}  // namespace ItemsViewIntegration::Testing
