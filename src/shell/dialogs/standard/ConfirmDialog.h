#pragma once

#include <string_view>

namespace GameView {

// The confirmation settings the game names in code.
enum class ConfirmDialog { Default = 0, Opposite = 1 };
// The name of its settings.
std::string_view ToString(ConfirmDialog dialog);

}  // namespace GameView
