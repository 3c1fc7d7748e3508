#pragma once

#include <string>

#include "engine/GameObject.h"

namespace Meta::UI {

// A lamp lit while a part shows the picture of that name.
struct HighlightedSpriteInfo {
    std::string SpriteName;
    engine::GameObject* Light = nullptr;
};

}  // namespace Meta::UI
