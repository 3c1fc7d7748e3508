#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace GameView {

// The list layers of the main view: "Prefabs/JobLayer" (a section per job level),
// "Prefabs/MaritalLayer" (partners and lovers), "Prefabs/InventoryLayer" (food, accommodation,
// clothes, transport and education, one at a time) and "Prefabs/WelfareLayer" (health or
// happiness, by the layer's own section).
class ItemsLayerTemplates {
public:
    static constexpr float HeaderHeight = 60.0f;
    static constexpr std::string_view TabOnSprite = "section_on";
    static constexpr std::string_view TabOffSprite = "section_off";
    static void Register(engine::Templates& templates);
};

}  // namespace GameView
