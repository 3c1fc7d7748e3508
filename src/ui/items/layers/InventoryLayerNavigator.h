#pragma once

#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLayerState.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerNavigator.h"

namespace GameView {

// Fills the opened layer's list: the location's section and item, else the layer's own section.
class InventoryLayerNavigator final : public IGameLayerNavigator {
public:
    std::vector<GameLayer> GetLayers() const override;
    void OpenLocation(engine::RectTransform& transform, GameLayerState state,
                      const GameLocation& location) override;
    static std::string SectionOf(const GameLocation& location);
};

}  // namespace GameView
