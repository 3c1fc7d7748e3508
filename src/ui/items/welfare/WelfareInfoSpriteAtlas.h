#pragma once

#include <string>
#include <string_view>

#include "core/welfare/WelfareType.h"

namespace ItemsView {

// The info cell's icon: a "Low" variant while health or happiness falls; life time has one.
class WelfareInfoSpriteAtlas {
public:
    static constexpr std::string_view DefaultPath = "Icons/Welfare";

    explicit WelfareInfoSpriteAtlas(std::string resourcesPath);

    std::string GetResourcesPath(GameCore::WelfareType type, double value) const;
    // The sprite's name is its resource path.
    std::string GetSprite(GameCore::WelfareType type, double value) const {
        return GetResourcesPath(type, value);
    }

private:
    std::string m_ResourcesPath;
};

}  // namespace ItemsView
