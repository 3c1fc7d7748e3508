#pragma once

#include <string_view>

namespace RewardSystem {

// The houses and the yacht as rewards reach them: one granted by name, and whether it is completed. Bound by
// the collections; while unbound house rewards grant nothing and are never useless.
class IHousesRewardCollection {
public:
    virtual ~IHousesRewardCollection() = default;
    // Unknown names do nothing.
    virtual void Collect(std::string_view itemName) = 0;
    virtual bool IsCollected(std::string_view itemName) const = 0;
};

}  // namespace RewardSystem
