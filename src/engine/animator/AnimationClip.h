#pragma once

#include <string>

namespace engine {

// A clip: a named length of time. What it moves is up to the state that plays it.
struct AnimationClip {
    std::string Name;
    float Length = 0.0f;  // seconds
};

}  // namespace engine
