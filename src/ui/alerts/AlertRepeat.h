#pragma once

namespace GameView {

// When a warning shows again: every month its level is above its kind's safe level, or only when
// its level rises above the one it last showed (until that is reset to the safe level).
enum class AlertRepeat { EveryMonth, WhenRising };

}  // namespace GameView
