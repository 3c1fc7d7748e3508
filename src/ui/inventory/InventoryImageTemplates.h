#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace InventoryView {

// "Prefabs/CharacterInventory": the pictures of the character's best house ("Accommodation") and
// transport ("Transport") along the main view's bottom, each a plate with its "Image", shown while
// an item of its category is held.
struct InventoryImageTemplates {
    static constexpr std::string_view Path = "Prefabs/CharacterInventory";
    static constexpr float PictureSize = 80.0f;

    static void Register(engine::Templates& templates);
};

}  // namespace InventoryView
