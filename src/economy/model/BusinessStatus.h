#pragma once

#include <cstdint>

namespace BusinessSystem {

// Saved nowhere: every load recomputes it.
enum class BusinessStatus : std::int32_t {
    Locked = 0,
    InColdown = 1,
    Unlocked = 2,
    Bought = 3,
    NoInternet = 4,
};

}  // namespace BusinessSystem
