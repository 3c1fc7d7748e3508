/*
 * Puts a best item's sprite on the cell's image, or hides the image when no sprite can be named.
 */
#include "ui/achievements/BestItemIconBehaviour.h"

#include "engine/GameObject.h"

void BestItemIconBehaviour::SetItem(std::shared_ptr<const BestItem> item) {
    if (!m_Image) {
        return;
    }
    // A null item or a missing atlas gives an empty path, and that switches the image off below.
    const std::string sprite = item && m_Atlas ? m_Atlas->GetSprite(*item) : std::string();
    m_Image->SetSprite(sprite);
    m_Image->SetEnabled(!sprite.empty());
}
