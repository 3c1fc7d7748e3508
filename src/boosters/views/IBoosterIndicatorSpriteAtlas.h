/*
 * Abstract lookup from a booster's name to the string that identifies its icon.
 */
#pragma once

#include <string>
#include <string_view>

namespace GameBoosters {

class IBoosterIndicatorSpriteAtlas {
public:
    virtual ~IBoosterIndicatorSpriteAtlas() = default;
    virtual std::string GetIcon(std::string_view name) const = 0;
};

}  // namespace GameBoosters
