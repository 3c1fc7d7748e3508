/*
 * Derives the inventory sections from the category table at compile time. A table entry with a
 * layer and no group is a section, and its position among such entries is its InventorySection
 * value, so the enum must follow the table's order. Lookups by value, name and layer all read the
 * same array.
 */
#include "shell/navigation/InventorySection.h"

#include <algorithm>
#include <array>

#include "core/items/CategoryInfo.h"

namespace GameView {

using ItemsDefinition::CategoryInfo;
using ItemsDefinition::CategoryLayer;
using ItemsDefinition::CategoryTable;

namespace {

constexpr bool IsSection(const CategoryInfo& info) {
    return info.Group.empty() && info.Layer != CategoryLayer::None;
}

// The categories that head a list on a layer, in the table's order: one a section.
constexpr std::size_t SectionsCount() {
    // Counted in a pass of its own because the array below needs its size as a constant.
    std::size_t count = 0;
    for (const CategoryInfo& info : CategoryTable) {
        count += IsSection(info) ? 1 : 0;
    }
    return count;
}

constexpr std::array<const CategoryInfo*, SectionsCount()> Sections = [] {
    std::array<const CategoryInfo*, SectionsCount()> sections{};
    std::size_t at = 0;
    for (const CategoryInfo& info : CategoryTable) {
        if (IsSection(info)) {
            // Positions close up over skipped entries: sections at table rows 0, 2 and 5 would
            // land at 0, 1 and 2.
            sections[at++] = &info;
        }
    }
    return sections;
}();

// A layer of a category's own bears its name.
GameLayer LayerOf(const CategoryInfo& info) {
    // Inventory entries skip the search. Health finds the layer of the same name, and a name no
    // layer bears falls back to Inventory.
    if (info.Layer != CategoryLayer::Inventory) {
        for (std::size_t i = 0; i < GameLayersCount; ++i) {
            const auto layer = static_cast<GameLayer>(i);
            if (GameLayerName(layer) == info.Name) {
                return layer;
            }
        }
    }
    return GameLayer::Inventory;
}

}  // namespace

std::string_view InventorySectionName(InventorySection section) {
    const auto index = static_cast<std::size_t>(section);
    // A value outside the array gives an empty name instead of reading past the end.
    return index < Sections.size() ? Sections[index]->Name : std::string_view();
}

std::optional<InventorySection> InventorySectionFromName(std::string_view name) {
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        if (Sections[i]->Name == name) {
            return static_cast<InventorySection>(i);
        }
    }
    return std::nullopt;
}

GameLayer ToGameLayer(InventorySection section) {
    const auto index = static_cast<std::size_t>(section);
    return index < Sections.size() ? LayerOf(*Sections[index]) : GameLayer::Inventory;
}

std::vector<GameLayer> GetSectionLayers() {
    std::vector<GameLayer> layers;
    for (const CategoryInfo* info : Sections) {
        const GameLayer layer = LayerOf(*info);
        // Sections such as Food and Clothes share a layer, so each layer is added once, at its
        // first section's place.
        if (std::find(layers.begin(), layers.end(), layer) == layers.end()) {
            layers.push_back(layer);
        }
    }
    return layers;
}

std::optional<InventorySection> FirstSectionOn(GameLayer layer) {
    // Where several sections share the layer, the earliest in the table wins.
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        if (LayerOf(*Sections[i]) == layer) {
            return static_cast<InventorySection>(i);
        }
    }
    return std::nullopt;
}

}  // namespace GameView
