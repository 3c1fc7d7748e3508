#pragma once

#include <string>
#include <string_view>

#include "core/speedup/GameSpeed.h"

namespace GameView {

class GameSpeedNames {
public:
    // "Another", "Zero", "Normal" or "First"; "Normal" for a value outside the enumeration.
    static std::string ToString(GameSpeed speed);
    // The name without regard to case; an empty or unknown name gives Normal.
    static GameSpeed Parse(std::string_view name);
};

}  // namespace GameView
