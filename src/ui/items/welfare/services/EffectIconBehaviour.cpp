/*
 * Finds the effect's kind in a list of types and sprites and shows the first match; without a
 * match it clears the sprite and hides the image's object.
 */
#include "ui/items/welfare/services/EffectIconBehaviour.h"

namespace ItemsView {

void EffectIconBehaviour::SetEffect(const WelfareEffect& effect) {
    if (!m_Target) {
        return;
    }
    const std::string* sprite = nullptr;
    for (const Icon& icon : m_Icons) {
        if (icon.Type == effect.Type) {
            sprite = &icon.Sprite;
            break;
        }
    }
    m_Target->SetSprite(sprite ? *sprite : std::string());
    m_Target->GetGameObject().SetActive(sprite != nullptr);
}

}  // namespace ItemsView
