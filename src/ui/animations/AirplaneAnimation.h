/*
 * Gives the shared background animation the airplane's state names and variant bounds.
 */
#pragma once

#include "ui/animations/BaseBackgroundAnimation.h"

class AirplaneAnimation final : public BaseBackgroundAnimation {
public:
    AirplaneAnimation() : BaseBackgroundAnimation("Airplane_idle", "Airplane_flight", 1, 4) {}
};
