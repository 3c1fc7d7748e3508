#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace GameView {

// "Prefabs/HardModeBadge": under the character's info, "Badge" shows in a hard-mode life only.
struct MainViewTemplates {
    static constexpr std::string_view HardModeBadgePath = "Prefabs/HardModeBadge";
    static constexpr std::string_view HardModeKey = "HardMode/Title";

    static void Register(engine::Templates& templates);
};

}  // namespace GameView
