#pragma once

#include <string>
#include <string_view>

namespace GameView {

// How fast game days run. Saved by name.
enum class GameSpeed : int {
    Another = -1,
    Zero = 0,
    Normal = 1,
    First = 2,
};

class GameSpeedNames {
public:
    // "Another", "Zero", "Normal" or "First"; "Normal" for a value outside the enumeration.
    static std::string ToString(GameSpeed speed);
    // The name without regard to case; an empty or unknown name gives Normal.
    static GameSpeed Parse(std::string_view name);
};

}  // namespace GameView
