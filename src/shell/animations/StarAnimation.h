/*
 * Supplies a star's state names and variant range to BaseBackgroundAnimation, which does the
 * playing.
 */
#pragma once

#include <string>
#include <string_view>

#include "shell/animations/BaseBackgroundAnimation.h"

class StarAnimation final : public BaseBackgroundAnimation {
public:
    static constexpr std::string_view IdleState = "Star_idle";
    static constexpr std::string_view VariantState = "Star_shine";
    static constexpr int FirstVariant = 1;
    /* Excluded from the draw: a controller needs Star_shine1 to Star_shine3 for this class. */
    static constexpr int EndVariant = 4;

    StarAnimation()
        : BaseBackgroundAnimation(std::string(IdleState), std::string(VariantState), FirstVariant,
                                  EndVariant) {}
};
