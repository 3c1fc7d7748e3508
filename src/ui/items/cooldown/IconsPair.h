/*
 * Carries the sprite names of a category's two tools.
 */
#pragma once

#include <string>

namespace ItemsCooldownView {

struct IconsPair {
    std::string FirstSprite;
    std::string SecondSprite;
};

}  // namespace ItemsCooldownView
