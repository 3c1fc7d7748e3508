/*
 * Switches its own game object on for a non-empty item name and off for an empty one; the category
 * plays no part.
 */
#include "ui/inventory/InventoryVisibilityBehaviour.h"

#include "engine/GameObject.h"

namespace InventoryView {

void InventoryVisibilityBehaviour::SetVisibility(const std::string&, const std::string& name) {
    GetGameObject().SetActive(!name.empty());
}

}  // namespace InventoryView
