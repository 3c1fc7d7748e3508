#pragma once

#include "engine/Vector2.h"

namespace engine::tween {

// Shakes around the value it starts from and returns there. vibrato: moves per second;
// randomness: degrees (0 to 180) a move may turn away from straight back; fadeOut: the moves shrink
// to nothing over the duration. Directions come from the manager's random source. Linear.
struct Shake {
    float Duration = 1.0f;
    Vector2 Strength{1.0f, 1.0f};
    int Vibrato = 10;
    float Randomness = 90.0f;
    bool FadeOut = true;
};

}  // namespace engine::tween
