/*
 * Finds an item's sprite by asking two sources in a fixed order, either of which may be null; the
 * built-in art wins when both have a picture.
 */
#include "ui/inventory/SpriteAtlas.h"

#include <utility>

namespace InventoryView {

SpriteAtlas::SpriteAtlas(std::shared_ptr<const BaseItemsView::SpriteResources> sprites,
                         std::shared_ptr<const CharacterView::IRemoteResources> remoteResources)
    : m_Sprites(std::move(sprites)), m_RemoteResources(std::move(remoteResources)) {}

std::string SpriteAtlas::GetPath(const std::string& category, const std::string& name) {
    // Category "Transport" and name "Transport2" give "Images/Transport/Transport2".
    return std::string(ResourcesPath) + "/" + category + "/" + name;
}

std::optional<std::string> SpriteAtlas::GetSprite(const std::string& category,
                                                  const std::string& name) const {
    if (m_Sprites != nullptr) {
        if (std::optional<std::string> sprite = m_Sprites->Load(GetPath(category, name))) {
            return sprite;
        }
    }
    if (m_RemoteResources != nullptr) {
        // The category is dropped here, so items of the same name in different categories get the
        // same downloaded picture.
        return m_RemoteResources->LoadSprite(name);
    }
    return std::nullopt;
}

}  // namespace InventoryView
