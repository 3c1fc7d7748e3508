#pragma once

#include "engine/Vector2.h"

namespace engine {
class RectTransform;
}

namespace GameView {

// What the screen fitters and the pointing hand measure with.
struct FitterMath {
    // Squared distances below it count as none.
    static constexpr float Epsilon = 9.9999994e-11f;

    static float SquaredDistance(engine::Vector2 a, engine::Vector2 b);
    // Sets the size along one axis, keeping the anchors.
    static void SetSize(engine::RectTransform& rect, bool vertical, float size);
};

}  // namespace GameView
