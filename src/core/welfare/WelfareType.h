/*
 * Tells dynamics and boosters apart by the welfare value they act on.
 */
#pragma once

#include <cstdint>

namespace GameCore {

enum class WelfareType : std::int32_t {
    Health = 0,
    Happiness = 1,
    LifeTime = 2,
};

}  // namespace GameCore
