#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/scene/layers/GameLayer.h"

namespace GameView {

// The sections of the item layers: the categories that head a list on a layer, in the category
// table's order. Their names are the list names the layers' lists take.
enum class InventorySection : int {
    Food = 0,
    Accommodation = 1,
    Marital = 2,
    Clothes = 3,
    Transport = 4,
    Education = 5,
    Job = 6,
    Health = 7,
    Happiness = 8,
};

// "Food", "Accommodation", ...; empty for a value outside the list.
std::string_view InventorySectionName(InventorySection section);
// The section of that name, or none.
std::optional<InventorySection> InventorySectionFromName(std::string_view name);
// The layer a section is shown on: the one named after it where the category table gives it a
// layer of its own (Marital, Job, Health, Happiness), else the shared inventory.
GameLayer ToGameLayer(InventorySection section);
// The layers of the sections, each once, in the sections' order.
std::vector<GameLayer> GetSectionLayers();
// The first section shown on the layer, or none.
std::optional<InventorySection> FirstSectionOn(GameLayer layer);

}  // namespace GameView
