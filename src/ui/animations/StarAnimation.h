/*
 * Names the star's idle state and its numbered shines.
 */
#pragma once

#include "ui/animations/BaseBackgroundAnimation.h"

class StarAnimation final : public BaseBackgroundAnimation {
public:
    StarAnimation() : BaseBackgroundAnimation("Star_idle", "Star_shine", 1, 4) {}
};
