#pragma once

#include <cstdint>

namespace Meta {

// The state of a job's stars, as the meta game tells it to the job cells.
enum class ItemStarState : std::int32_t { Idle = 0, Available = 1, Activated = 2 };

}  // namespace Meta
