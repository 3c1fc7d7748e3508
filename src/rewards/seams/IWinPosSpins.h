#pragma once

#include <cstdint>

namespace RewardSystem {

// The slot machine's guaranteed-win spins as rewards add them. Bound by the mini-games; while
// unbound spin rewards grant nothing.
class IWinPosSpins {
public:
    virtual ~IWinPosSpins() = default;
    virtual void Add(std::uint32_t spins) = 0;
};

}  // namespace RewardSystem
