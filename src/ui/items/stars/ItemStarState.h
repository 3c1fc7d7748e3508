#pragma once

#include <cstdint>

namespace Meta {

enum class ItemStarState : std::int32_t { Idle = 0, Available = 1, Activated = 2 };

}  // namespace Meta
