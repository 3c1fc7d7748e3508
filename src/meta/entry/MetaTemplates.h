#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace MetaGame {

// The main view's way to the rocket, in the right column of its content above the settings and
// achievements buttons: "Prefabs/MetaButton" with its "Available" and "Locked" looks, a rocket without a
// label like its neighbours.
struct MetaTemplates {
    static constexpr std::string_view ButtonPath = "Prefabs/MetaButton";
    static constexpr std::string_view ContentPath = "Content";
    static constexpr float ButtonSize = 56.0f;
    static constexpr float ButtonMargin = 16.0f;
    // Over the two 56-point buttons below it.
    static constexpr float Bottom = 3.0f * ButtonMargin + 2.0f * 56.0f;

    static void Register(engine::Templates& templates);
};

}  // namespace MetaGame
