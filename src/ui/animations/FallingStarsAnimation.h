/*
 * Gives the shared background animation the falling stars' state names and variant bounds.
 */
#pragma once

#include "ui/animations/BaseBackgroundAnimation.h"

class FallingStarsAnimation final : public BaseBackgroundAnimation {
public:
    FallingStarsAnimation() : BaseBackgroundAnimation("FallingStars_idle", "FallingStars_fall", 1, 6) {}
};
