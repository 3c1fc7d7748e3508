#pragma once

#include <cstdint>

namespace RewardSystem::StarsDialog {

// What the stars dialog's components are handed: the count of stars that arrived.
struct StarsReward {
    std::uint32_t Value = 0;
};

// A component of the stars dialog that shows the stars of its grant.
class IStarsRewardComponent {
public:
    virtual ~IStarsRewardComponent() = default;
    virtual void SetItem(const StarsReward& item) = 0;
};

}  // namespace RewardSystem::StarsDialog
