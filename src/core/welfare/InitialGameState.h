#pragma once

#include <cstdint>

#include "core/welfare/LifeEnergy.h"

namespace GameCore {

// What a new life starts with.
struct InitialGameState {
    std::uint32_t StartBalance = 500;
    std::uint32_t StartAge = 17;
    std::uint32_t MaxAge = 100;

    double GetLifeEnergy() const { return LifeEnergy::ToEnergy(static_cast<double>(MaxAge - StartAge)); }
};

}  // namespace GameCore
