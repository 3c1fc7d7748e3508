#pragma once

namespace engine::tween {

enum class RotateMode {
    Absolute,  // straight to the angle given, however far round that is
    Shortest,  // to the same angle the short way round, never more than half a turn
    Additive,  // by the angle given
};

}  // namespace engine::tween
