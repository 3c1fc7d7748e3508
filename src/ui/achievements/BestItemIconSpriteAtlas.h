#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/CharacterState.h"
#include "ui/achievements/BestItem.h"
#include "ui/items/cells/icons/SpriteAtlas.h"

// The icon of a best item: "Icons/" + category + "/" + name, as the item cells show it; clothes
// are drawn per model, so theirs take the character's model too.
class BestItemIconSpriteAtlas {
public:
    explicit BestItemIconSpriteAtlas(std::string resourcesPath,
                                     std::shared_ptr<const GameView::CharacterState> character = nullptr)
        : m_ResourcesPath(std::move(resourcesPath)), m_Character(std::move(character)) {}
    std::string GetSpriteLastPathComponent(const BestItem& item) const {
        return ItemsView::SpriteAtlas::GetIconLastPathComponent(
            item.Category, item.Name, m_Character ? m_Character->Model : std::string());
    }
    std::string GetSprite(const BestItem& item) const {
        return m_ResourcesPath + "/" + GetSpriteLastPathComponent(item);
    }

private:
    std::string m_ResourcesPath;
    std::shared_ptr<const GameView::CharacterState> m_Character;
};
