#pragma once

#include <string_view>

namespace GameView {

// The information settings the game names in code.
enum class InfoDialog { Default = 0, Alert = 1, Unlock = 2 };
// The name of its settings.
std::string_view ToString(InfoDialog dialog);

}  // namespace GameView
