#pragma once

#include <cstdint>

namespace Meta {

// An item's star as the job cells show it.
enum class ItemStarState : std::int32_t {
    // No star, or not reachable yet.
    Idle = 0,
    // Can be collected now.
    Available = 1,
    // Already collected in this life.
    Activated = 2,
};

}  // namespace Meta
