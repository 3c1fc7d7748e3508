#pragma once

#include <string>
#include <string_view>

#include "boosters/views/IBoosterIndicatorSpriteAtlas.h"

namespace GameBoosters {

// The icons under "BoosterIcons/", one per booster name.
class BoosterIndicatorSpriteAtlas final : public IBoosterIndicatorSpriteAtlas {
public:
    static constexpr std::string_view Folder = "BoosterIcons/";

    std::string GetIcon(std::string_view name) const override {
        return std::string(Folder) + std::string(name);
    }
};

}  // namespace GameBoosters
