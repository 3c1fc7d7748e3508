#pragma once

#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "meta/scene/HighlightedSpriteInfo.h"

namespace Meta::UI {

// The engine start as the scene sets it up: its hammer and the lamps over the parts.
struct EngineOnVisualisatorInfo {
    std::string Key;
    engine::Vector2 HammerPosition{};
    std::vector<HighlightedSpriteInfo> HighlightedSprites;
};

}  // namespace Meta::UI
