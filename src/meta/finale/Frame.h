#pragma once

#include <string>

#include "engine/Vector2.h"

namespace FinaleScene {

// One shot of the finale's film.
struct Frame {
    std::string Background;
    // The rocket's anchored positions as the shot starts and ends.
    engine::Vector2 StartPosition{};
    engine::Vector2 EndPosition{};
    // Degrees, counter-clockwise.
    float Rotation = 0.0f;
    float Scale = 1.0f;
    // Seconds of the move from start to end.
    float Duration = 1.0f;
};

}  // namespace FinaleScene
