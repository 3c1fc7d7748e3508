#pragma once

namespace engine::tween {

enum class LoopType {
    Restart,  // every loop runs from the start to the end
    Yoyo,     // every other loop runs back from the end to the start
};

}  // namespace engine::tween
