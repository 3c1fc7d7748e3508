/*
 * Looks up the item's sprite in the atlas and puts it on the image.
 */
#include "ui/items/cells/icons/IconBehaviour.h"

namespace ItemsView {

void IconBehaviour::SetItem(ItemPtr item) {
    if (item == nullptr || m_Icon == nullptr || m_Atlas == nullptr) {
        return;
    }
    std::optional<std::string> sprite = m_Atlas->GetIconSprite(*item);
    // No sprite found sets an empty name.
    m_Icon->SetSprite(sprite.value_or(std::string()));
}

}  // namespace ItemsView
