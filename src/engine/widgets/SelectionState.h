#pragma once

namespace engine::widgets {

// What a selectable shows.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

}  // namespace engine::widgets
