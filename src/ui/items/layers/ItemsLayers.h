#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "di/IInstaller.h"
#include "engine/Templates.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLayerState.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "ui/items/lists/ItemsListView.h"

namespace GameView {

// Fills the opened layer's list: the location's section and item, else the layer's own section.
class InventoryLayerNavigator final : public IGameLayerNavigator {
public:
    std::vector<GameLayer> GetLayers() const override;
    void OpenLocation(engine::RectTransform& transform, GameLayerState state,
                      const GameLocation& location) override;
    static std::string SectionOf(const GameLocation& location);
};

// The list layers of the main view: "Prefabs/JobLayer" (a section per job level),
// "Prefabs/MaritalLayer" (partners and lovers), "Prefabs/InventoryLayer" (food, accommodation,
// clothes, transport and education, one at a time) and "Prefabs/WelfareLayer" (health or
// happiness, by the layer's own section).
class ItemsLayerTemplates {
public:
    static constexpr float HeaderHeight = 60.0f;
    // Below the last row, so it scrolls clear of the floating back button in the lower left corner:
    // the button with its margin above and below.
    static constexpr float ListBottomInset = 92.0f;
    static constexpr std::string_view TabOnSprite = "section_on";
    static constexpr std::string_view TabOffSprite = "section_off";
    static void Register(engine::Templates& templates);
};

// Binds the layers' navigator and the templates of the layers and of the bottom bar that opens them.
class ItemsLayersInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
