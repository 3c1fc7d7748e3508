#pragma once

#include <memory>

#include "engine/AsyncOperation.h"

namespace GameView {

// What a caller may give an opening dialog to wait for before it replaces the shown one; none
// shows it at once.
using StartInstruction = std::shared_ptr<engine::AsyncOperation>;

}  // namespace GameView
