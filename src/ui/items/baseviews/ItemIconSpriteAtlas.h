/*
 * Builds a sprite path from a fixed folder, a slash and a last component chosen by the derived
 * class, then lets the sprite table decide whether it exists. The folder "RequirementsIcons" and
 * the component "Job" give "RequirementsIcons/Job".
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ui/items/baseviews/ItemIconBehaviour.h"
#include "ui/items/baseviews/SpriteResources.h"

namespace BaseItemsView {

// Icons under one resources folder, named by the item.
template <class T>
class ItemIconSpriteAtlas : public ItemIconBehaviour<T>::ISpriteAtlas {
public:
    ItemIconSpriteAtlas(std::string resourcesPath, std::shared_ptr<const SpriteResources> sprites)
        : m_ResourcesPath(std::move(resourcesPath)), m_Sprites(std::move(sprites)) {}

    std::optional<std::string> GetIconSprite(const T& item) const override {
        // Without a SpriteResources there is no icon, unlike a SpriteResources without a table,
        // which accepts any path that is not empty.
        if (m_Sprites == nullptr) {
            return std::nullopt;
        }
        return m_Sprites->Load(m_ResourcesPath + "/" + GetSpriteLastPathComponent(item));
    }

protected:
    virtual std::string GetSpriteLastPathComponent(const T& item) const = 0;

private:
    std::string m_ResourcesPath;
    std::shared_ptr<const SpriteResources> m_Sprites;
};

}  // namespace BaseItemsView
