#pragma once

namespace TweenAnimationsSystem {

// Four float channels; drawn values are cut to 0..1.
struct Colour {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;
    friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace TweenAnimationsSystem
