#pragma once

#include <string>

#include "engine/widgets/SelectionState.h"

namespace engine::widgets {

// Sprites shown instead of the target image's own per state; empty keeps the image's sprite.
struct SpriteState {
    std::string Highlighted;
    std::string Pressed;
    std::string Disabled;
    const std::string& For(SelectionState state) const;
};

}  // namespace engine::widgets
