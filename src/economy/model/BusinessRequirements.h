#pragma once

#include <cstdint>

namespace BusinessSystem {

// What a purchase needs beyond coins.
struct BusinessRequirements {
    // 1-based car of the cars collection; 0 = none.
    std::uint32_t UpgradedCarRequirement = 0;

    bool IsEmpty() const { return UpgradedCarRequirement == 0; }
};

}  // namespace BusinessSystem
