/*
 * Supplies the shared background animation with the airplane's state names and its variant bounds,
 * 1 and 4, and adds no behaviour of its own.
 */
#pragma once

#include <string>
#include <string_view>

#include "shell/animations/BaseBackgroundAnimation.h"

class AirplaneAnimation final : public BaseBackgroundAnimation {
public:
    static constexpr std::string_view IdleState = "Airplane_idle";
    static constexpr std::string_view VariantState = "Airplane_flight";
    static constexpr int FirstVariant = 1;
    static constexpr int EndVariant = 4;

    AirplaneAnimation()
        : BaseBackgroundAnimation(std::string(IdleState), std::string(VariantState), FirstVariant,
                                  EndVariant) {}
};
