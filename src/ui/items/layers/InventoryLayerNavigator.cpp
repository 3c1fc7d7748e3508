/*
 * Turns an opened location into a section and an item and hands both to every list builder found
 * under the layer's object.
 */
#include "ui/items/layers/InventoryLayerNavigator.h"

#include "engine/GameObject.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "shell/navigation/InventorySection.h"
#include "ui/items/lists/IItemsListBuilderBehaviour.h"

namespace GameView {

std::vector<GameLayer> InventoryLayerNavigator::GetLayers() const {
    return GetSectionLayers();
}

std::string InventoryLayerNavigator::SectionOf(const GameLocation& location) {
    if (const auto* inventory = dynamic_cast<const InventoryGameLocation*>(&location)) {
        // The location's own section is returned as it is, even when it is empty; the layer is
        // consulted only for other kinds of location.
        return inventory->Section();
    }
    // The layer's own section, else the first of all.
    return std::string(
        InventorySectionName(FirstSectionOn(location.Layer()).value_or(static_cast<InventorySection>(0))));
}

void InventoryLayerNavigator::OpenLocation(engine::RectTransform& transform, GameLayerState,
                                           const GameLocation& location) {
    const auto* inventory = dynamic_cast<const InventoryGameLocation*>(&location);
    // Only an inventory location can point at an item; the rest pass an empty one.
    const std::string item = inventory ? inventory->Item() : std::string();
    for (auto* builder :
         transform.GetGameObject().GetComponentsInChildren<ItemsListView::IItemsListBuilderBehaviour>(true)) {
        builder->SetList(SectionOf(location), item);
    }
}

}  // namespace GameView
