/*
 * Supplies the falling stars' state names and variant range to BaseBackgroundAnimation, which does
 * the playing.
 */
#pragma once

#include <string>
#include <string_view>

#include "shell/animations/BaseBackgroundAnimation.h"

class FallingStarsAnimation final : public BaseBackgroundAnimation {
public:
    static constexpr std::string_view IdleState = "FallingStars_idle";
    static constexpr std::string_view VariantState = "FallingStars_fall";
    static constexpr int FirstVariant = 1;
    /* Excluded from the draw, so the states played are FallingStars_fall1 to FallingStars_fall5. */
    static constexpr int EndVariant = 6;

    FallingStarsAnimation()
        : BaseBackgroundAnimation(std::string(IdleState), std::string(VariantState), FirstVariant,
                                  EndVariant) {}
};
