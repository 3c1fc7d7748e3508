/*
 * Turns a category and an item name into the state of one image: the found sprite on an enabled
 * image, or an empty sprite on a disabled one.
 */
#include "ui/inventory/InventoryImageBehaviour.h"

namespace InventoryView {

void InventoryImageBehaviour::SetImage(const std::string& category, const std::string& name) {
    if (m_Image == nullptr) {
        return;
    }
    std::optional<std::string> sprite;
    if (!name.empty() && m_Atlas != nullptr) {
        sprite = m_Atlas->GetSprite(category, name);
    }
    m_Image->SetEnabled(sprite.has_value());
    m_Image->SetSprite(sprite.value_or(std::string()));
}

}  // namespace InventoryView
