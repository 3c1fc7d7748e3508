#pragma once

#include <cstdint>

namespace BusinessSystem {

// What the boosters change for the businesses.
class IBusinessBooster {
public:
    virtual ~IBusinessBooster() = default;
    virtual double GetBoosterMultiplier() const = 0;
    virtual bool HasAutoCollectBooster() const = 0;
    virtual bool HasUnlimitedAutoCollectBooster() const = 0;
    virtual std::uint32_t GetTicketsReward() const = 0;
};

}  // namespace BusinessSystem
