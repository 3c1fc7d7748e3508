#pragma once

#include <string>
#include <utility>

#include "ui/achievements/BestItem.h"

// The icon of a best item: "Icons/" + category + "/" + name.
class BestItemIconSpriteAtlas {
public:
    explicit BestItemIconSpriteAtlas(std::string resourcesPath) : m_ResourcesPath(std::move(resourcesPath)) {}
    static std::string GetSpriteLastPathComponent(const BestItem& item) {
        return item.Category + "/" + item.Name;
    }
    std::string GetSprite(const BestItem& item) const {
        return m_ResourcesPath + "/" + GetSpriteLastPathComponent(item);
    }

private:
    std::string m_ResourcesPath;
};
